/*
 * Wraps the operating system's calls for positioned file reads, large zeroed memory blocks and
 * thread placement, with a plain fallback where a platform lacks them. A descriptor from a stdio
 * file feeds the size query and the reads; without POSIX each of these three gives -1. Blocks are
 * released with the size they were taken with. The usable core list supplies numbers for pinning a
 * thread or for widening the calling thread's set again.
 */
#include "model/host.h"

#include <cstdint>
#include <cstdlib>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#define QUORVEL_POSIX 1
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

int file_descriptor(std::FILE* file)
{
#if defined(QUORVEL_POSIX)
    return file != nullptr ? fileno(file) : -1;
#else
    (void)file;
    return -1;
#endif
}

long long regular_file_size(int descriptor)
{
#if defined(QUORVEL_POSIX)
    struct stat status;
    // Pipes, terminals and directories have no size to rely on, so they give -1 just as a bad
    // descriptor does; an empty regular file gives 0.
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return -1;
    }
    return static_cast<long long>(status.st_size);
#else
    (void)descriptor;
    return -1;
#endif
}

long long read_file_at(int descriptor, void* to, std::size_t size, long long offset)
{
#if defined(QUORVEL_POSIX)
    auto* into = static_cast<unsigned char*>(to);
    std::size_t got = 0;
    // A read may stop short of what is asked before the end of the file.
    while (got < size) {
        // pread leaves the descriptor's own position alone. With 100 bytes asked at offset 40 of a
        // 100-byte file, the first pass gets 60, the next gets 0, and the result is 60.
        const ssize_t count = pread(descriptor, into + got, size - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (count < 0) {
            return -1;
        }
        if (count == 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    return static_cast<long long>(got);
#else
    (void)descriptor;
    (void)to;
    (void)size;
    (void)offset;
    return -1;
#endif
}

#if defined(QUORVEL_POSIX) && defined(MAP_ANONYMOUS)

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{1} << 21;

// Rounds up to whole pages: with 4096-byte pages, 5000 becomes 8192.
std::size_t mapped_length(std::size_t size)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

}  // namespace

void* take_block(std::size_t size)
{
    // The upper bound keeps the page rounding and the spare huge page from wrapping around.
    if (size == 0 || size > SIZE_MAX - 2 * HUGE_PAGE) {
        return nullptr;
    }
    const std::size_t length = mapped_length(size);
    // Mapped with a huge page to spare, so that the block can start on a huge page's
    // boundary; what lies before and after it is given back at once.
    const std::size_t spare = length < HUGE_PAGE ? 0 : HUGE_PAGE;
    void* mapped = mmap(nullptr, length + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    auto* start = static_cast<unsigned char*>(mapped);
    if (spare != 0) {
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        // An address 4096 bytes past a boundary gives a lead of 2093056, leaving 4096 bytes of the
        // spare to unmap behind the block; an aligned address gives 0.
        const std::size_t lead = (HUGE_PAGE - address % HUGE_PAGE) % HUGE_PAGE;
        if (lead != 0) {
            munmap(start, lead);
        }
        if (spare - lead != 0) {
            munmap(start + lead + length, spare - lead);
        }
        start += lead;
    }
#if defined(MADV_HUGEPAGE)
    // Only the whole huge pages: a partly used one at the end would count whole in the
    // resident size.
    const std::size_t whole = size / HUGE_PAGE * HUGE_PAGE;
    if (whole != 0) {
        madvise(start, whole, MADV_HUGEPAGE);
    }
#endif
    return start;
}

// The size must be the one given to take_block, because the mapped length is worked out from it
// again. The trimmed ends are already gone.
void release_block(void* block, std::size_t size)
{
    if (block != nullptr) {
        munmap(block, mapped_length(size));
    }
}

#else

void* take_block(std::size_t size)
{
    // calloc zeroes the block, matching the zero-filled anonymous mapping.
    return size == 0 ? nullptr : std::calloc(size, 1);
}

void release_block(void* block, std::size_t size)
{
    (void)size;
    std::free(block);
}

#endif

std::vector<int> usable_cores()
{
    std::vector<int> cores;
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &allowed)) {
                cores.push_back(core);
            }
        }
    }
#endif
    if (cores.empty()) {
        const unsigned count = std::thread::hardware_concurrency();
        // hardware_concurrency may return 0 when the count is unknown; core 0 is then listed, so
        // the result is never empty.
        for (unsigned core = 0; core < (count == 0 ? 1 : count); ++core) {
            cores.push_back(static_cast<int>(core));
        }
    }
    return cores;
}

int current_core()
{
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

void pin_thread_to_core(std::thread& thread, int core)
{
#if defined(__linux__)
    if (core < 0 || core >= CPU_SETSIZE) {
        return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    pthread_setaffinity_np(thread.native_handle(), sizeof one, &one);
#else
    (void)thread;
    (void)core;
#endif
}

void allow_current_thread_cores(const std::vector<int>& cores)
{
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    for (int core : cores) {
        if (core >= 0 && core < CPU_SETSIZE) {
            CPU_SET(core, &allowed);
        }
    }
    pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
#else
    (void)cores;
#endif
}
