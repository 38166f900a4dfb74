/*
 * Checks the conversion of Z, Y, H, G and S matrices to S parameters, and of complex values to and
 * from the number pairs of a data format. Matrices go through convert, which wraps convert_to_s
 * and returns nothing when it refuses. The expected S comes from closed formulas for small
 * circuits or from s_of_z, which uses only the helpers here and so shares no code with the
 * function under test. The same network is then given in other kinds and normalizations and must
 * yield the same S.
 */
#include "model/network_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<double>;
using Matrix = std::vector<Complex>;  // row-major, n x n

constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INF_VALUE = std::numeric_limits<double>::infinity();

// Runs convert_to_s on a row-major matrix whose order is taken from the number of values, so 9
// values mean 3 ports. An empty normalization is passed as a null pointer, which means that the
// values are in ohms or siemens.
std::optional<Matrix> convert(ParameterKind kind, const Matrix& values, const std::vector<double>& normalization,
                              const std::vector<double>& reference)
{
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(values.size()))));
    // Filled with not-a-number so that an entry convert_to_s fails to write cannot pass a
    // comparison.
    Matrix s(values.size(), Complex(NAN_VALUE, NAN_VALUE));
    if (!convert_to_s(kind, n, values.data(), normalization.empty() ? nullptr : normalization.data(),
                      reference.data(), s.data())) {
        return std::nullopt;
    }
    return s;
}

// The bound is absolute for small entries and relative for large ones: about 1e-12 near zero and
// 1e-9 for an entry of 1000. A not-a-number in actual fails, because no comparison with it is
// true.
void expect_near(const Matrix& actual, const Matrix& expected, double tolerance = 1e-12)
{
    // Checked first because the loop indexes both by the size of actual. A failure here leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LE(std::abs(actual[i] - expected[i]), tolerance * (1 + std::abs(expected[i])))
            << "entry " << i << ": " << actual[i] << " expected " << expected[i];
    }
}

// ---- an independent route: explicit inverse and the textbook product ------------------

Matrix inverse(Matrix a)
{
    const std::size_t n = static_cast<std::size_t>(std::lround(std::sqrt(static_cast<double>(a.size()))));
    // Starts as the identity and takes every row operation done on a. When a has become the
    // identity, x is the inverse.
    Matrix x(a.size());
    for (std::size_t i = 0; i < n; ++i) x[i * n + i] = 1;
    for (std::size_t k = 0; k < n; ++k) {  // Gauss-Jordan; the test matrices need no pivoting
        // Copied, since the loop overwrites the pivot's own place at c == k and the later columns
        // still need the old value.
        const Complex pivot = a[k * n + k];
        for (std::size_t c = 0; c < n; ++c) {
            a[k * n + c] /= pivot;
            x[k * n + c] /= pivot;
        }
        for (std::size_t r = 0; r < n; ++r) {
            // The pivot row must stay: subtracting it from itself would clear it.
            if (r == k) continue;
            // Copied for the same reason as the pivot: column k of this row becomes zero on the
            // way.
            const Complex f = a[r * n + k];
            for (std::size_t c = 0; c < n; ++c) {
                a[r * n + c] -= f * a[k * n + c];
                x[r * n + c] -= f * x[k * n + c];
            }
        }
    }
    return x;
}

Matrix multiply(const Matrix& a, const Matrix& b)
{
    const std::size_t n = static_cast<std::size_t>(std::lround(std::sqrt(static_cast<double>(a.size()))));
    // Starts at zero, as the products are added into it.
    Matrix c(a.size());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = 0; k < n; ++k) c[i * n + j] += a[i * n + k] * b[k * n + j];
    return c;
}

// S = G^(-1/2) (Z - G) (Z + G)^(-1) G^(1/2), Z in ohms.
Matrix s_of_z(const Matrix& z, const std::vector<double>& r)
{
    const std::size_t n = r.size();
    // Z - G and Z + G differ from Z on the diagonal only, G being the diagonal matrix of the
    // references.
    Matrix minus = z, plus = z;
    for (std::size_t p = 0; p < n; ++p) {
        minus[p * n + p] -= r[p];
        plus[p * n + p] += r[p];
    }
    Matrix s = multiply(minus, inverse(plus));
    // Both diagonal factors at once: entry (l, m) is scaled by sqrt(r_m / r_l). With 50 and 75
    // ohms the entry from port 2 to port 1 grows by sqrt(1.5), the opposite one shrinks by as
    // much, and the diagonal stays.
    for (std::size_t l = 0; l < n; ++l)
        for (std::size_t m = 0; m < n; ++m) s[l * n + m] *= std::sqrt(r[m] / r[l]);
    return s;
}

// ---- one port --------------------------------------------------------------------------

TEST(NetworkConversion, OnePortLoads)
{
    struct Case {
        ParameterKind kind;
        Complex value;
        double normalization;  // 0: the value is in ohms or siemens
        double reference;
        // The load after undoing the normalization, which does not depend on the reference: z =
        // 0.5 by 50 is 25 ohms, and y = 2 by 50 is 0.04 siemens, again 25 ohms.
        Complex load_ohms;     // what the value stands for
    } cases[] = {
        {ParameterKind::Z, 25, 0, 50, 25},
        {ParameterKind::Z, {30, 40}, 0, 50, {30, 40}},
        {ParameterKind::Z, 0, 0, 50, 0},
        {ParameterKind::Z, 0.5, 50, 50, 25},
        {ParameterKind::Z, 0.5, 50, 75, 25},    // normalized by the file, referred to the port
        {ParameterKind::Z, {1, -2}, 1, 50, {1, -2}},
        {ParameterKind::Y, 0.02, 0, 50, 50},
        {ParameterKind::Y, {0.01, 0.01}, 0, 75, 1.0 / Complex(0.01, 0.01)},
        {ParameterKind::Y, 2, 50, 50, 25},
        {ParameterKind::Y, 2, 50, 10, 25},
        {ParameterKind::Y, 0, 0, 50, INF_VALUE},  // open: S = 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value.real()) + " reference " + std::to_string(c.reference));
        // A 0 in the table becomes an empty vector, and so a null pointer in convert.
        const std::vector<double> normalization = c.normalization == 0 ? std::vector<double>{}
                                                                       : std::vector<double>{c.normalization};
        std::optional<Matrix> s = convert(c.kind, {c.value}, normalization, {c.reference});
        ASSERT_TRUE(s.has_value());
        // The reflection of a load: 25 ohms gives -1/3 against 50 and -1/2 against 75. An open end
        // is taken apart because infinity over infinity would be not-a-number where the limit is
        // 1.
        const Complex expected =
            std::isinf(c.load_ohms.real()) ? Complex(1) : (c.load_ohms - c.reference) / (c.load_ohms + c.reference);
        expect_near(*s, {expected});
    }
}

// ---- two ports, elements whose Y or Z is singular --------------------------------------

TEST(NetworkConversion, SeriesImpedanceAsYWithUnequalReferences)
{
    const Complex zs(20, 35);
    const double r1 = 50, r2 = 75;
    // The whole loop: the impedance between the ports plus both terminations, here 145 + 35i. Port
    // 1 sees zs + r2 against its own r1, which gives the first entry (45 + 35i) / d.
    const Complex d = zs + r1 + r2;
    const Matrix expected{(zs + r2 - r1) / d, 2 * std::sqrt(r1 * r2) / d, 2 * std::sqrt(r1 * r2) / d,
                          (zs + r1 - r2) / d};
    const Complex y = 1.0 / zs;
    // The determinant y*y - y*y is zero, so the network has no Z matrix. That rules out s_of_z for
    // the expected values and fails any conversion that inverts Y itself.
    const Matrix in_siemens{y, -y, -y, y};  // singular
    expect_near(convert(ParameterKind::Y, in_siemens, {}, {r1, r2}).value(), expected);
    // Normalized by other references than the ports': y_lm = Y_lm sqrt(N_l N_m).
    const double n1 = 10, n2 = 40;
    // With 10 and 40 the cross terms are scaled by sqrt(400) = 20 and the diagonal by 10 and 40.
    // References of 50 and 75 would not show a mix-up of normalization and reference; these do.
    const Matrix normalized{y * n1, -y * std::sqrt(n1 * n2), -y * std::sqrt(n1 * n2), y * n2};
    expect_near(convert(ParameterKind::Y, normalized, {n1, n2}, {r1, r2}).value(), expected);
}

TEST(NetworkConversion, ShuntAdmittanceAsZWithUnequalReferences)
{
    const Complex ys(0.004, -0.01);
    const double g1 = 1 / 50.0, g2 = 1 / 75.0;
    // The dual of the series case: the total admittance at the common node, with both terminations
    // and the shunt in parallel.
    const Complex d = g1 + g2 + ys;
    const Matrix expected{(g1 - g2 - ys) / d, 2 * std::sqrt(g1 * g2) / d, 2 * std::sqrt(g1 * g2) / d,
                          (g2 - g1 - ys) / d};
    const Complex z = 1.0 / ys;
    // All four entries are equal, since either current flows through the same shunt. The
    // determinant is zero and no Y matrix exists.
    const Matrix in_ohms{z, z, z, z};  // singular
    expect_near(convert(ParameterKind::Z, in_ohms, {}, {50, 75}).value(), expected);
    // Normalized: Z_lm = z_lm sqrt(N_l N_m).
    const Matrix normalized{z / 50.0, z / std::sqrt(50.0 * 60), z / std::sqrt(50.0 * 60), z / 60.0};
    expect_near(convert(ParameterKind::Z, normalized, {50, 60}, {50, 75}).value(), expected);
}

// ---- hybrid parameters through an independent Z route ----------------------------------

TEST(NetworkConversion, HybridParametersOfATransistor)
{
    // A small-signal transistor: input resistance, feedback, current gain, output conductance.
    const Complex h11(1200, 150), h12(2.5e-4, 1e-5), h21(-80, 12), h22(2e-5, 3e-6);
    const Matrix h{h11, h12, h21, h22};
    // The determinant of H. Solving the second hybrid equation for the port 2 voltage and putting
    // it into the first gives the Z below, which needs h22 other than zero.
    const Complex dh = h11 * h22 - h12 * h21;
    const Matrix z{dh / h22, h12 / h22, -h21 / h22, 1.0 / h22};
    for (const std::vector<double>& reference : {std::vector<double>{50, 50}, std::vector<double>{50, 75},
                                                 std::vector<double>{300, 20}}) {
        SCOPED_TRACE(std::to_string(reference[0]) + " / " + std::to_string(reference[1]) + " ohms");
        const Matrix expected = s_of_z(z, reference);
        // The bound is wider than the default because dividing by h22, about 2e-5, makes entries
        // of z as large as 4e6 ohms, and the expected side loses digits to rounding.
        expect_near(convert(ParameterKind::H, h, {}, reference).value(), expected, 1e-10);
        // The same network as G = H^(-1).
        expect_near(convert(ParameterKind::G, inverse(h), {}, reference).value(), expected, 1e-10);
        // Normalized: H11 = h11 R1, H22 = h22 / R2, G11 = g11 / R1, G22 = g22 R2; the
        // cross terms have no unit.
        const double n1 = 25, n2 = 100;
        // By 25 and 100, h11 = 1200 + 150i ohms becomes 48 + 6i and h22 = 2e-5 + 3e-6i siemens
        // becomes 2e-3 + 3e-4i.
        const Matrix hn{h11 / n1, h12, h21, h22 * n2};
        expect_near(convert(ParameterKind::H, hn, {n1, n2}, reference).value(), expected, 1e-10);
        const Matrix g = inverse(h);
        // The units are the other way round in G: g11 is an admittance and is multiplied, g22 an
        // impedance and is divided.
        const Matrix gn{g[0] * n1, g[1], g[2], g[3] / n2};
        expect_near(convert(ParameterKind::G, gn, {n1, n2}, reference).value(), expected, 1e-10);
    }
}

// ---- larger networks: Z and Y of the same network, and the textbook product ------------

TEST(NetworkConversion, FourPortZAndYAgree)
{
    const std::size_t n = 4;
    Matrix z(n * n);
    for (std::size_t l = 0; l < n; ++l) {
        for (std::size_t m = 0; m < n; ++m) {
            // Diagonally dominant with a positive real part: a lossy, non-reciprocal network.
            const double row = static_cast<double>(l), column = static_cast<double>(m);
            // Entries (0, 1) and (1, 0) are -1 + 4i and 4 + 4i, so a conversion that swaps rows
            // and columns gives a different S.
            z[l * n + m] = l == m ? Complex(80 + 10 * row, 5 - 7 * row) : Complex(3 * row - 2 * column + 1, 4 + row * column);
        }
    }
    // Four different references, so that one taken from the wrong port shows.
    const std::vector<double> reference{50, 75, 20, 600};
    const Matrix expected = s_of_z(z, reference);
    expect_near(convert(ParameterKind::Z, z, {}, reference).value(), expected);
    expect_near(convert(ParameterKind::Y, inverse(z), {}, reference).value(), expected);
    // The same values normalized per port.
    const std::vector<double> norm{1, 2, 4, 8};
    Matrix zn(z), yn(inverse(z));
    for (std::size_t l = 0; l < n; ++l) {
        for (std::size_t m = 0; m < n; ++m) {
            // Z is divided and Y multiplied by the same factor, which is sqrt(2 * 8) = 4 between
            // the second and the fourth port. Both still describe the network of expected.
            zn[l * n + m] /= std::sqrt(norm[l] * norm[m]);
            yn[l * n + m] *= std::sqrt(norm[l] * norm[m]);
        }
    }
    expect_near(convert(ParameterKind::Z, zn, norm, reference).value(), expected);
    expect_near(convert(ParameterKind::Y, yn, norm, reference).value(), expected);
}

TEST(NetworkConversion, SIsCopied)
{
    const Matrix s{{0.1, -0.2}, {0.9, 0.3}, {0.8, -0.1}, {-0.4, 0}};
    // Compared exactly, without a tolerance: S values are neither recomputed nor referred to the
    // unequal references.
    EXPECT_EQ(convert(ParameterKind::S, s, {}, {50, 75}).value(), s);
}

// Inputs that have no S matrix must make convert_to_s return false: a singular system, a value
// that is not finite, a reference or normalization that is not positive and finite, a hybrid kind
// without exactly two ports, or a result that overflows.
TEST(NetworkConversion, Failures)
{
    struct Case {
        const char* label;
        ParameterKind kind;
        // In normalized form the singular rows are easy to verify. For Z, {0, 1, 1, 0} plus the
        // identity is all ones, with determinant 0. For H and G, (p11 + 1)(p22 + 1) - p12 * p21 is
        // zero: the first factor vanishes at -1, and so does p12.
        Matrix values;
        std::vector<double> normalization;
        std::vector<double> reference;
    } cases[] = {
        {"Z equal to minus the reference", ParameterKind::Z, {-50}, {}, {50}},
        {"Y equal to minus the reference's", ParameterKind::Y, {-1}, {50}, {50}},
        // -1 at 180 degrees, as a file in DB or MA gives it: zero within rounding.
        {"Y of minus the reference's, as an angle", ParameterKind::Y, {std::polar(1.0, std::numbers::pi)}, {}, {1}},
        {"Z of minus the reference, as an angle", ParameterKind::Z, {std::polar(50.0, std::numbers::pi)}, {}, {50}},
        {"z + I singular", ParameterKind::Z, {0, 1, 1, 0}, {1, 1}, {1, 1}},
        {"H with no determinant", ParameterKind::H, {-1, 0, 3, 2}, {50, 50}, {50, 50}},
        {"G with no determinant", ParameterKind::G, {-1, 0, 2, 5}, {50, 50}, {50, 50}},
        {"a not-a-number", ParameterKind::Z, {1, NAN_VALUE, 0, 1}, {}, {50, 50}},
        {"an infinity", ParameterKind::Y, {{0, INF_VALUE}}, {}, {50}},
        {"an S with a not-a-number", ParameterKind::S, {{NAN_VALUE, 0}}, {}, {50}},
        {"zero reference", ParameterKind::Z, {50}, {}, {0}},
        {"negative reference", ParameterKind::Y, {0.02}, {}, {-50}},
        {"infinite reference", ParameterKind::Z, {50}, {}, {INF_VALUE}},
        {"not-a-number normalization", ParameterKind::Z, {1}, {NAN_VALUE}, {50}},
        {"zero normalization", ParameterKind::H, {1, 0, 0, 1}, {50, 0}, {50, 50}},
        {"H of one port", ParameterKind::H, {1}, {}, {50}},
        {"G of three ports", ParameterKind::G, Matrix(9, 1.0), {}, {50, 50, 50}},
        {"a result beyond the double range", ParameterKind::H, {1e300, 1e300, 1e300, 1e-300}, {}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(convert(c.kind, c.values, c.normalization, c.reference).has_value()) << c.label;
    }
    // Called directly, because convert takes the port count from the number of values. The arrays
    // hold one element, so a count of 0 or above MAX_PORTS has to be refused before any indexing
    // by it, for S as well.
    Complex s[1];
    const Complex one[1] = {1};
    const double fifty[1] = {50};
    EXPECT_FALSE(convert_to_s(ParameterKind::Z, 0, one, nullptr, fifty, s));
    EXPECT_FALSE(convert_to_s(ParameterKind::S, MAX_PORTS + 1, one, nullptr, fifty, s));
}

// ---- value pairs -----------------------------------------------------------------------

TEST(NetworkConversion, PairsOfAFormat)
{
    const double deg = std::numbers::pi / 180;
    // Zero has no logarithm, so in DB it is written as the level of the smallest positive double,
    // about -6466 dB, which keeps the number finite.
    const double floor_db = 20 * std::log10(std::numeric_limits<double>::denorm_min());
    struct Case {
        DataFormat format;
        Complex value;
        // The real and imaginary parts for RI; otherwise a magnitude, in decibels for DB, and an
        // angle in degrees.
        double first, second;
    } cases[] = {
        {DataFormat::RI, {0.25, -0.5}, 0.25, -0.5},
        {DataFormat::MA, std::polar(0.5, -170 * deg), 0.5, -170},
        {DataFormat::DB, std::polar(0.1, 45 * deg), -20, 45},
        {DataFormat::MA, {-1, 0}, 1, 180},
        {DataFormat::MA, {-1, -0.0}, 1, 180},  // never -180
        {DataFormat::DB, {0, -2}, 20 * std::log10(2.0), -90},
        {DataFormat::MA, {0, 0}, 0, 0},
        {DataFormat::MA, {-0.0, -0.0}, 0, 0},
        {DataFormat::DB, {0, 0}, floor_db, 0},
    };
    for (const Case& c : cases) {
        const ValuePair pair = pair_from_complex(c.format, c.value);
        EXPECT_NEAR(pair.first, c.first, 1e-12 * (1 + std::abs(c.first))) << c.value;
        // The bound is for a half turn, 1.8e-10 degrees, whatever the size of the angle.
        EXPECT_NEAR(pair.second, c.second, 1e-12 * 180) << c.value;
        // The angle range is open at -180 and closed at 180, so a negative real value has one form
        // whichever sign its zero imaginary part carries.
        EXPECT_GT(pair.second, -180.0) << c.value;
        EXPECT_LE(pair.second, 180.0) << c.value;
        // The pair must lead back to the value. Zero in DB is left out, since its level stands for
        // a tiny magnitude; it has its own check after the loop.
        if (c.value != Complex(0) || c.format != DataFormat::DB) {
            EXPECT_LE(std::abs(complex_from_pair(c.format, pair) - c.value), 1e-12 * (1 + std::abs(c.value)))
                << c.value;
        }
    }
    EXPECT_TRUE(std::isfinite(floor_db));
    EXPECT_LE(std::abs(complex_from_pair(DataFormat::DB, {floor_db, 0})), std::numeric_limits<double>::denorm_min());

    // Angles outside a half turn either way stand for the same value.
    EXPECT_LE(std::abs(complex_from_pair(DataFormat::MA, {2, 540}) - Complex(-2, 0)), 1e-15);
    // 0 dB is magnitude 1, and -450 degrees is -90 after a full turn, which gives -i.
    EXPECT_LE(std::abs(complex_from_pair(DataFormat::DB, {0, -450}) - Complex(0, -1)), 1e-15);
    // In RI the second number is no angle, so 1e6 must come back exactly and not be reduced by
    // turns.
    EXPECT_EQ(complex_from_pair(DataFormat::RI, {3, 1e6}), Complex(3, 1e6));
}

}  // namespace
