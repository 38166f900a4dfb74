/*
 * Checks the passivity assessment on small rational models whose largest singular values can be
 * worked out by hand. Small matrix builders feed a resonance builder, which turns a wanted peak
 * height into a residue; each model then goes through the assessment, and the bands it reports are
 * held against the hand value and against a dense sweep of the model itself. Passive models must
 * give no band at all. The last test goes one level lower and compares the crossings of 1 found by
 * the full and the half-size Hamiltonian tests. The tests share no state.
 */
#include "fit/passivity_check.h"

#include "support/rational_cases.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace rational_cases;

namespace {

using Matrix = Eigen::MatrixXcd;

Matrix scalar(std::complex<double> value)
{
    return Matrix::Constant(1, 1, value);
}

// One lightly damped resonance at f_hz whose peak adds about `height` to the entries
// that `shape` marks.
RationalModel resonant(double f_hz, double height, const Eigen::MatrixXd& shape, const Eigen::MatrixXd& constant)
{
    const std::complex<double> pole = resonance(f_hz, 0.02);
    // At the resonance s - pole is about -Re(pole), so a residue of height * -Re(pole) contributes
    // about height there: 1.2 with a zero constant peaks near 1.2. The real part is negative,
    // hence the sign.
    return model_of({pole}, {shape.cast<std::complex<double>>() * (height * -pole.real())}, constant);
}

Eigen::MatrixXd one(double value)
{
    return Eigen::MatrixXd::Constant(1, 1, value);
}

Eigen::MatrixXd two(double a, double b, double c, double d)
{
    Eigen::MatrixXd m(2, 2);
    // Filled row by row, so c is the entry in row 2, column 1: the gain from port 1 to port 2.
    m << a, b, c, d;
    return m;
}

// Every frequency of the sweep where the largest singular value exceeds 1 lies in a
// band, each band's peak is at least what the sweep saw in it, and the peak is the
// model's value at the frequency given.
void expect_bands_as_swept(const RationalModel& model, const PassivityAssessment& assessment, double last_hz)
{
    constexpr int POINTS = 20000;
    std::vector<double> grid{0.0};
    for (int k = 1; k <= POINTS; ++k) {
        grid.push_back(last_hz * k / POINTS);
        // The even steps cover 0 to last_hz; these geometric ones go on to 1e4 times last_hz, so a
        // band that reaches to infinity is sampled far out as well. The grid is not in order,
        // which is harmless because each point is judged alone.
        grid.push_back(last_hz * std::pow(1e4, static_cast<double>(k) / POINTS));
    }
    // Starting at 0 lets a band too narrow to hold a grid point pass the peak comparison below.
    std::vector<double> band_sweep_peak(assessment.bands.size(), 0.0);
    for (const double f : grid) {
        const double sigma = sigma_at(model, f);
        bool inside = false;
        for (std::size_t b = 0; b < assessment.bands.size(); ++b) {
            const ViolationBand& band = assessment.bands[b];
            // The relative slack keeps a point that falls on an edge from being lost to rounding.
            if (f >= band.low_hz * (1.0 - 1e-9) && f <= band.high_hz * (1.0 + 1e-9)) {
                inside = true;
                band_sweep_peak[b] = std::max(band_sweep_peak[b], sigma);
            }
        }
        if (sigma > 1.0 + 1e-9) {
            EXPECT_TRUE(inside) << "sigma " << sigma << " at " << f << " Hz outside every band";
        }
    }
    for (std::size_t b = 0; b < assessment.bands.size(); ++b) {
        const ViolationBand& band = assessment.bands[b];
        EXPECT_GT(band.peak_singular_value, 1.0);
        EXPECT_GE(band.peak_singular_value, band_sweep_peak[b] - 1e-12);
        if (std::isfinite(band.peak_hz)) {
            EXPECT_NEAR(sigma_at(model, band.peak_hz), band.peak_singular_value, 1e-12);
        } else {
            // A peak at infinite frequency cannot be evaluated as a sweep point; there only the
            // constant term is left, so its singular value is the reference.
            EXPECT_NEAR(band.peak_singular_value, assessment.constant_singular_value, 1e-12);
        }
        // The edges are where the largest singular value is 1.
        if (band.low_hz > 0.0) {
            EXPECT_NEAR(sigma_at(model, band.low_hz), 1.0, 1e-6);
        }
        // A band that starts at 0 or runs to infinity has no crossing of 1 at that end, so only
        // the other edges are checked.
        if (std::isfinite(band.high_hz)) {
            EXPECT_NEAR(sigma_at(model, band.high_hz), 1.0, 1e-6);
        }
    }
}

struct KnownCase {
    std::string name;
    RationalModel model;
    // A frequency that must lie in a band (infinity: the band reaches it), and the
    // band's peak singular value about.
    double inside_hz;
    double peak;
};

} // namespace

TEST(PassivityCheck, FindsTheKnownViolations)
{
    const double infinite = std::numeric_limits<double>::infinity();
    const std::complex<double> slow(-TWO_PI * 1e8, 0.0);
    // Peaks by hand: 1.05 - 0.02 = 1.03 above the band; the real pole gives 1.1 * p / p = 1.1 at
    // DC; the symmetric 2-port has 0.27 on the diagonal and 0.9 + 0.2 = 1.1 off it, so its largest
    // singular value is 1.37.
    const std::vector<KnownCase> cases{
        {"in the band", resonant(1e9, 1.2, one(1.0), one(0.0)), 1e9, 1.2},
        {"above the band", resonant(2.5e10, 1.05, one(1.0), one(-0.02)), 2.5e10, 1.03},
        {"at DC", model_of({slow}, {scalar(1.1 * -slow.real())}, one(0.0)), 0.0, 1.1},
        {"of D", resonant(1e9, 0.01, one(1.0), one(1.02)), infinite, 1.02},
        {"reciprocal 2-port", resonant(3e9, 0.9, two(0.3, 1.0, 1.0, 0.3), two(0.0, 0.2, 0.2, 0.0)), 3e9, 1.37},
        {"one-way 2-port", resonant(2e9, 1.1, two(0.0, 0.0, 1.0, 0.0), two(0.0, 0.0, 0.0, 0.0)), 2e9, 1.1},
    };
    for (const KnownCase& known : cases) {
        SCOPED_TRACE(known.name);
        const PassivityAssessment assessment = assess_passivity(known.model);
        ASSERT_TRUE(assessment.solved);
        EXPECT_FALSE(assessment.passive());
        ASSERT_FALSE(assessment.bands.empty());
        bool found = false;
        for (const ViolationBand& band : assessment.bands) {
            // With inside_hz infinite this holds only for a band whose high_hz is infinite too.
            if (known.inside_hz >= band.low_hz && known.inside_hz <= band.high_hz) {
                found = true;
                EXPECT_NEAR(band.peak_singular_value, known.peak, 0.02);
            }
        }
        EXPECT_TRUE(found);
        expect_bands_as_swept(known.model, assessment, 3e10);
    }
}

TEST(PassivityCheck, PassiveModelsHaveNoBand)
{
    // A line of two lossless sections held 1 % below 1, and a resonance peaking below 1.
    const std::vector<std::complex<double>> pairs{resonance(1e9, 0.3), resonance(3e9, 0.1), resonance(7e9, 0.05)};
    const std::vector<std::complex<double>> through = all_pass_residues(pairs);
    std::vector<Matrix> residues;
    for (const std::complex<double> r : through) {
        // Residues and constant carry the same 0.99, which scales the whole response; scaling only
        // one of them would spoil the all-pass shape.
        residues.push_back(two(0.0, 0.99, 0.99, 0.0).cast<std::complex<double>>() * r);
    }
    const std::vector<RationalModel> models{model_of(pairs, residues, two(0.0, 0.99, 0.99, 0.0)),
                                            resonant(1e9, 0.97, one(1.0), one(0.0))};
    for (const RationalModel& model : models) {
        const PassivityAssessment assessment = assess_passivity(model);
        EXPECT_TRUE(assessment.passive());
        EXPECT_TRUE(assessment.bands.empty());
        // The sweep confirms that the model really stays within 1, so an empty band list is the
        // right answer and not a missed violation.
        EXPECT_LE(swept_peak(model, 1e10, 4000), 1.0);
    }
}

TEST(PassivityCheck, HalfSizeTestAgreesOnReciprocalModelsAndMissesOneWayGain)
{
    const RationalModel reciprocal = resonant(3e9, 0.9, two(0.3, 1.0, 1.0, 0.3), two(0.0, 0.2, 0.2, 0.0));
    ASSERT_TRUE(is_reciprocal(reciprocal, 1e-9));
    bool solved = false;
    const std::vector<double> full = unit_crossings_hz(reciprocal, HamiltonianTest::full, solved);
    ASSERT_TRUE(solved);
    const std::vector<double> half = unit_crossings_hz(reciprocal, HamiltonianTest::half_size, solved);
    ASSERT_TRUE(solved);
    // One band away from 0 and infinity has two crossings, where the singular value rises through
    // 1 and where it falls back.
    ASSERT_EQ(full.size(), 2u);
    ASSERT_EQ(half.size(), full.size());
    for (std::size_t k = 0; k < full.size(); ++k) {
        EXPECT_NEAR(half[k], full[k], 1e-6 * full[k]);
    }
    EXPECT_TRUE(assess_passivity(reciprocal).half_size_used);

    // Gain from port 1 to port 2 only: S is never symmetric, its eigenvalues are 0, and
    // the half-size test sees no crossing where the full Hamiltonian sees the band.
    const RationalModel one_way = resonant(2e9, 1.1, two(0.0, 0.0, 1.0, 0.0), two(0.0, 0.0, 0.0, 0.0));
    ASSERT_FALSE(is_reciprocal(one_way, 1e-9));
    EXPECT_TRUE(unit_crossings_hz(one_way, HamiltonianTest::half_size, solved).empty());
    EXPECT_EQ(unit_crossings_hz(one_way, HamiltonianTest::full, solved).size(), 2u);
    // Forcing the half-size test carries its blind spot into the assessment: no band, although the
    // gain peaks near 1.1.
    EXPECT_TRUE(assess_passivity(one_way, HamiltonianTest::half_size).bands.empty());
    // Left to choose, the assessment takes the full test for this non-reciprocal model and joins
    // the two crossings into one band.
    const PassivityAssessment automatic = assess_passivity(one_way);
    EXPECT_FALSE(automatic.half_size_used);
    EXPECT_EQ(automatic.bands.size(), 1u);
}
