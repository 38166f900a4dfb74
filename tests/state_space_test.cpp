/*
 * Checks two conversions of a pole-residue model: its state-space matrices must give the same
 * transfer matrix as the model at five frequencies from zero upwards, and its residues must
 * survive a trip through a single matrix unchanged. Both tests build their three-port model with
 * random residues.
 */
#include "fit/state_space.h"

#include "support/rational_cases.h"

#include <gtest/gtest.h>

using namespace rational_cases;

namespace {

RationalModel mixed_three_port()
{
    const std::vector<std::complex<double>> poles{{-3e8, 0.0}, resonance(1e9, 0.05), resonance(4e9, 0.2),
                                                  {-2e10, 0.0}};
    std::vector<Eigen::MatrixXcd> residues;
    for (std::size_t k = 0; k < poles.size(); ++k) {
        Eigen::MatrixXcd residue = Eigen::MatrixXcd::Random(3, 3) * std::abs(poles[k]);
        // A real pole stands alone, without a conjugate partner, so its residue has to be real for
        // the model to describe a real system.
        if (poles[k].imag() == 0.0) {
            residue = residue.real().cast<std::complex<double>>();
        }
        residues.push_back(residue);
    }
    return model_of(poles, residues, Eigen::MatrixXd::Random(3, 3) * 0.3);
}

} // namespace

TEST(StateSpace, RealisationIsTheModelAtEveryFrequency)
{
    const RationalModel model = mixed_three_port();
    const StateSpaceMatrices system = realise_state_space(model);
    // A real pole takes one state and a resonance two: 1 + 2 + 2 + 1 = 6 per port, and 3 * 6 = 18
    // rows in all.
    ASSERT_EQ(states_per_port(model), 6);
    ASSERT_EQ(system.a.rows(), 18);
    for (const double f : {0.0, 1e7, 9.9e8, 3e9, 1e11}) {
        const std::complex<double> s(0.0, TWO_PI * f);
        const Eigen::MatrixXcd resolvent =
            (s * Eigen::MatrixXcd::Identity(18, 18) - system.a.cast<std::complex<double>>()).inverse();
        const Eigen::MatrixXcd value = system.d.cast<std::complex<double>>() +
                                       system.c.cast<std::complex<double>>() * resolvent *
                                           system.b.cast<std::complex<double>>();
        const Eigen::MatrixXcd expected = matrix_at(model, f);
        EXPECT_LT((value - expected).norm(), 1e-12 * expected.norm()) << f;
        EXPECT_LT((evaluate_matrix(model, s) - expected).norm(), 1e-12 * expected.norm()) << f;
    }
}

TEST(StateSpace, ResiduesComeBackFromTheirMatrix)
{
    const RationalModel model = mixed_three_port();
    const RationalModel back = with_residue_matrix(model, residue_matrix(model));
    EXPECT_EQ(back.residues, model.residues);
    EXPECT_EQ(back.poles, model.poles);
    EXPECT_EQ(back.constant, model.constant);
}
