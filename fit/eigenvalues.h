// The eigenvalues of a large real nonsymmetric matrix, by LAPACK: the Hamiltonian of a
// many-port model reaches 1600 x 1600, where Eigen's own solver takes several times as long.
#pragma once

#include <Eigen/Dense>

#include <complex>
#include <vector>

// Empty when LAPACK reports a failure (it did not converge).
std::vector<std::complex<double>> real_matrix_eigenvalues(Eigen::MatrixXd matrix);
