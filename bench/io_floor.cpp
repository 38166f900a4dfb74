// The I/O floor: reads the whole input in 64 KiB blocks and writes a given number of
// bytes in 64 KiB blocks, doing nothing else. No conversion of the same input can take
// less time than this; quorvel's time over this one is the cost of its own work.
//
// With POINT_BYTES it also takes that much fresh memory from the heap, writes a byte
// into every 4 KiB of it and gives it back at the end: what keeping the points of the
// file costs a program that keeps them, its pages found, cleared and freed by the kernel,
// before any of its own work.
//
// Usage: bench_io_floor INPUT OUTPUT BYTES [POINT_BYTES]

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t BLOCK = 1 << 16;
char block[BLOCK];

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fputs("usage: bench_io_floor INPUT OUTPUT BYTES [POINT_BYTES]\n", stdout);
        return 2;
    }
    const std::size_t point_bytes = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 0;
    // volatile: the stores must happen although nothing reads them.
    volatile char* points = nullptr;
    if (point_bytes > 0) {
        points = static_cast<volatile char*>(std::malloc(point_bytes));
        if (points == nullptr) {
            std::fputs("no memory\n", stdout);
            return 1;
        }
        for (std::size_t i = 0; i < point_bytes; i += 4096) {
            points[i] = 1;
        }
        points[point_bytes - 1] = 1;
    }
    const int in = open(argv[1], O_RDONLY);
    const int out = in >= 0 ? open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    if (out < 0) {
        std::fputs("Can't open file\n", stdout);
        return 1;
    }
    ssize_t got;
    while ((got = read(in, block, BLOCK)) > 0) {
    }
    close(in);

    // Table-row-like bytes, so that the file holds text of the usual shape.
    static const char row[] = "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)\r\n";
    for (std::size_t i = 0; i < BLOCK; ++i) {
        block[i] = row[i % (sizeof row - 1)];
    }
    unsigned long long left = std::strtoull(argv[3], nullptr, 10);
    while (left > 0) {
        const std::size_t size = left < BLOCK ? static_cast<std::size_t>(left) : BLOCK;
        if (write(out, block, size) != static_cast<ssize_t>(size)) {
            std::fputs("write failed\n", stdout);
            return 1;
        }
        left -= size;
    }
    std::free(const_cast<char*>(points));
    return close(out) == 0 ? 0 : 1;
}
