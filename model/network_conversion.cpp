#include "model/network_conversion.h"

#include <cmath>
#include <limits>
#include <numbers>

// Power waves with real references R_p: a_p = (V_p + R_p I_p) / (2 sqrt(R_p)) and
// b_p = (V_p - R_p I_p) / (2 sqrt(R_p)), so that b = S a. With G = diag(R):
//   Z:  S = G^(-1/2) (Z - G) (Z + G)^(-1) G^(1/2) = (z + I)^(-1) (z - I),
//       z = G^(-1/2) Z G^(-1/2);
//   Y:  S = G^(-1/2) (I - G Y) (I + G Y)^(-1) G^(1/2) = (I + y)^(-1) (I - y),
//       y = G^(1/2) Y G^(1/2);
// the two factors of each product commute, so S is one linear solve. The Y form never
// inverts Y itself: a series element, whose Y is singular, still has its S.
//   H (2 ports, V1 = H11 I1 + H12 V2, I2 = H21 I1 + H22 V2), normalized
//       h11 = H11 / R1, h12 = H12 sqrt(R2 / R1), h21 = H21 sqrt(R2 / R1), h22 = H22 R2:
//       D = (1 + h11)(1 + h22) - h12 h21,
//       S11 = ((h11 - 1)(1 + h22) - h12 h21) / D,  S12 = 2 h12 / D,
//       S21 = -2 h21 / D,  S22 = ((1 + h11)(1 - h22) + h12 h21) / D;
//   G (I1 = G11 V1 + G12 I2, V2 = G21 V1 + G22 I2) is H with voltage and current
//       exchanged at both ports, which turns every b into -b: normalized
//       g11 = G11 R1, g12 = G12 sqrt(R1 / R2), g21 = G21 sqrt(R1 / R2), g22 = G22 / R2,
//       S is minus the H formula applied to g.

namespace {

using Complex = std::complex<double>;

// Rows are scaled by the size of the terms that formed them before the elimination, so a
// pivot this small means the matrix is singular to within the rounding of its entries.
constexpr double SINGULAR_PIVOT = 1e-13;

bool is_finite(Complex value)
{
    return std::isfinite(value.real()) && std::isfinite(value.imag());
}

bool is_positive_resistance(double r)
{
    return std::isfinite(r) && r > 0.0;
}

// Solves A X = B for X, both n x n row-major, in place: B becomes X. Gaussian elimination
// with partial pivoting; row r is first divided by row_size[r], the size of the terms
// that were added to form it. Scaling by the sum itself would hide a cancellation: the
// 1-port y = -1 + 1e-16i (a normalized -1 read in degrees) gives 1 + y = 1e-16i, which
// is zero within rounding, not a pivot of 1.
bool solve_in_place(int n, Complex* a, Complex* b, const double* row_size)
{
    for (int r = 0; r < n; ++r) {
        const double largest = row_size[r];
        if (!(largest > 0.0)) {
            return false;
        }
        for (int c = 0; c < n; ++c) {
            a[r * n + c] /= largest;
            b[r * n + c] /= largest;
        }
    }
    for (int k = 0; k < n; ++k) {
        int best = k;
        for (int r = k + 1; r < n; ++r) {
            if (std::abs(a[r * n + k]) > std::abs(a[best * n + k])) {
                best = r;
            }
        }
        if (!(std::abs(a[best * n + k]) > SINGULAR_PIVOT)) {
            return false;
        }
        if (best != k) {
            for (int c = 0; c < n; ++c) {
                std::swap(a[k * n + c], a[best * n + c]);
                std::swap(b[k * n + c], b[best * n + c]);
            }
        }
        for (int r = k + 1; r < n; ++r) {
            const Complex factor = a[r * n + k] / a[k * n + k];
            for (int c = k; c < n; ++c) {
                a[r * n + c] -= factor * a[k * n + c];
            }
            for (int c = 0; c < n; ++c) {
                b[r * n + c] -= factor * b[k * n + c];
            }
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        for (int c = 0; c < n; ++c) {
            Complex sum = b[k * n + c];
            for (int j = k + 1; j < n; ++j) {
                sum -= a[k * n + j] * b[j * n + c];
            }
            b[k * n + c] = sum / a[k * n + k];
        }
    }
    return true;
}

// `scale[p]` turns the file's values of port p into normalized ones x: entry (l, m) is
// multiplied by scale[l] * scale[m]. Gives (I + x)^(-1) (I - x): S for Y, minus S for Z.
bool immittance_to_s(int n, const Complex* values, const double* scale, bool negate, Complex* s)
{
    Complex sum[MAX_PORTS * MAX_PORTS];
    double row_size[MAX_PORTS];
    for (int l = 0; l < n; ++l) {
        row_size[l] = 0.0;
        for (int m = 0; m < n; ++m) {
            const Complex normalized = values[l * n + m] * (scale[l] * scale[m]);
            const double identity = l == m ? 1.0 : 0.0;
            sum[l * n + m] = identity + normalized;
            s[l * n + m] = identity - normalized;
            row_size[l] = std::fmax(row_size[l], identity + std::abs(normalized));
        }
    }
    if (!solve_in_place(n, sum, s, row_size)) {
        return false;
    }
    if (negate) {
        for (int i = 0; i < n * n; ++i) {
            s[i] = -s[i];
        }
    }
    return true;
}

bool hybrid_to_s(Complex h11, Complex h12, Complex h21, Complex h22, double sign, Complex* s)
{
    const Complex direct = (1.0 + h11) * (1.0 + h22);
    const Complex cross = h12 * h21;
    const Complex d = direct - cross;
    if (!(std::abs(d) > SINGULAR_PIVOT * std::fmax(std::abs(direct), std::abs(cross)))) {
        return false;
    }
    s[0] = sign * ((h11 - 1.0) * (1.0 + h22) - cross) / d;
    s[1] = sign * 2.0 * h12 / d;
    s[2] = sign * -2.0 * h21 / d;
    s[3] = sign * ((1.0 + h11) * (1.0 - h22) + cross) / d;
    return true;
}

}  // namespace

bool convert_to_s(ParameterKind kind, int port_count, const std::complex<double>* values,
                  const double* normalization, const double* reference, std::complex<double>* s)
{
    const int n = port_count;
    if (n < 1 || n > MAX_PORTS || ((kind == ParameterKind::H || kind == ParameterKind::G) && n != 2)) {
        return false;
    }
    for (int i = 0; i < n * n; ++i) {
        if (!is_finite(values[i])) {
            return false;
        }
    }
    if (kind == ParameterKind::S) {
        for (int i = 0; i < n * n; ++i) {
            s[i] = values[i];
        }
        return true;
    }
    // The file's own unit of port p (its normalizing reference, or 1 ohm) over the port's
    // reference.
    double ratio[MAX_PORTS];
    for (int p = 0; p < n; ++p) {
        if (!is_positive_resistance(reference[p]) ||
            (normalization != nullptr && !is_positive_resistance(normalization[p]))) {
            return false;
        }
        ratio[p] = (normalization != nullptr ? normalization[p] : 1.0) / reference[p];
    }
    bool converted = false;
    switch (kind) {
    case ParameterKind::S:
        break;
    case ParameterKind::Z:
    case ParameterKind::Y: {
        const bool impedance = kind == ParameterKind::Z;
        double scale[MAX_PORTS];
        for (int p = 0; p < n; ++p) {
            scale[p] = impedance ? std::sqrt(ratio[p]) : 1.0 / std::sqrt(ratio[p]);
        }
        converted = immittance_to_s(n, values, scale, impedance, s);
        break;
    }
    case ParameterKind::H:
    case ParameterKind::G: {
        // The unitless cross terms need only the ratio of the two references.
        const double cross = std::sqrt(reference[1] / reference[0]);
        if (kind == ParameterKind::H) {
            converted = hybrid_to_s(values[0] * ratio[0], values[1] * cross, values[2] * cross,
                                    values[3] / ratio[1], 1.0, s);
        } else {
            converted = hybrid_to_s(values[0] / ratio[0], values[1] / cross, values[2] / cross,
                                    values[3] * ratio[1], -1.0, s);
        }
        break;
    }
    }
    if (!converted) {
        return false;
    }
    for (int i = 0; i < n * n; ++i) {
        if (!is_finite(s[i])) {
            return false;
        }
    }
    return true;
}

ValuePair pair_from_complex(DataFormat format, std::complex<double> value)
{
    if (format == DataFormat::RI) {
        return {value.real(), value.imag()};
    }
    const double magnitude = std::abs(value);
    double angle = 0.0;
    if (magnitude != 0.0) {
        angle = std::atan2(value.imag(), value.real()) * 180.0 / std::numbers::pi;
        // atan2 gives -pi for a negative real part with a negative zero imaginary part.
        if (angle <= -180.0 || angle > 180.0) {
            angle = 180.0;
        }
    }
    if (format == DataFormat::MA) {
        return {magnitude, angle};
    }
    const double smallest = std::numeric_limits<double>::denorm_min();
    return {20.0 * std::log10(magnitude != 0.0 ? magnitude : smallest), angle};
}

std::complex<double> complex_from_pair(DataFormat format, ValuePair pair)
{
    if (format == DataFormat::RI) {
        return {pair.first, pair.second};
    }
    const double magnitude = format == DataFormat::MA ? pair.first : std::pow(10.0, pair.first / 20.0);
    const double radians = std::remainder(pair.second, 360.0) * std::numbers::pi / 180.0;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}
