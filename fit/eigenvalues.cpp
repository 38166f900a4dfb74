/*
 * Wraps LAPACK's dgeev for eigenvalues alone, calling it twice: first to learn the workspace size,
 * then to compute. The matrix is taken by value because the second call overwrites it.
 */
#include "fit/eigenvalues.h"

#include <cstddef>

extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
                       double* wr, double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr,
                       double* work, const int* lwork, int* info, std::size_t jobvl_length,
                       std::size_t jobvr_length);

std::vector<std::complex<double>> real_matrix_eigenvalues(Eigen::MatrixXd matrix)
{
    const int n = static_cast<int>(matrix.rows());
    // An empty matrix returns here because LAPACK requires leading dimensions of at least 1.
    if (n == 0) {
        return {};
    }
    std::vector<double> real(static_cast<std::size_t>(n));
    std::vector<double> imaginary(static_cast<std::size_t>(n));
    const int one = 1;
    double unused = 0.0;
    double size = 0.0;
    int query = -1;
    int info = 0;
    // A work length of -1 asks only for the best size, returned in `size`. The vector arguments
    // are not referenced under "N", but their leading dimensions must still be 1 or more.
    dgeev_("N", "N", &n, matrix.data(), &n, real.data(), imaginary.data(), &unused, &one, &unused, &one,
           &size, &query, &info, 1, 1);
    if (info != 0) {
        return {};
    }
    int work_size = static_cast<int>(size);
    std::vector<double> work(static_cast<std::size_t>(work_size));
    dgeev_("N", "N", &n, matrix.data(), &n, real.data(), imaginary.data(), &unused, &one, &unused, &one,
           work.data(), &work_size, &info, 1, 1);
    if (info != 0) {
        return {};
    }
    std::vector<std::complex<double>> values(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Complex eigenvalues come as adjacent conjugate pairs, the positive imaginary part first.
        values[k] = {real[k], imaginary[k]};
    }
    return values;
}
