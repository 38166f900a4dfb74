// The real state-space form of a rational model:
//   S(s) = D + C (sI - A)^-1 B.
// Each input port has its own copy of the poles: the states of input j are the columns
// j*m to j*m+m-1 of C (m = states per input: one per real pole, two per complex pair),
// so B holds one column per port and A is the same m x m block once per port. A real pole
// p is the 1 x 1 block [p] with B entry 1 and C entry the residue; a pair a + jb is the
// real block [[a, b], [-b, a]] with B entries [2, 0] and C entries [Re R, Im R].
#pragma once

#include "model/rational_model.h"

#include <Eigen/Dense>

#include <complex>

struct StateSpaceMatrices {
    Eigen::MatrixXd a;
    Eigen::MatrixXd b;
    Eigen::MatrixXd c;
    Eigen::MatrixXd d;
};

// States per input port: one per real pole, two per complex pair.
int states_per_port(const RationalModel& model);

StateSpaceMatrices realise_state_space(const RationalModel& model);

// The states of one input at s: (sI - A0)^-1 b0 for the m x m block A0 and its B column
// b0, so that entry (i, j) of S(s) is D(i, j) plus row i of C's block j times this.
Eigen::VectorXcd port_state_response(const RationalModel& model, std::complex<double> s);

// C as the model holds it: block j of row i is entry (i, j)'s residues in real form.
Eigen::MatrixXd residue_matrix(const RationalModel& model);
// The model with its residues replaced by those of C (same layout), poles and D kept.
RationalModel with_residue_matrix(const RationalModel& model, const Eigen::MatrixXd& c);

// The whole S at s (rad/s, complex), from the model directly.
Eigen::MatrixXcd evaluate_matrix(const RationalModel& model, std::complex<double> s);
