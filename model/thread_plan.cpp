#include "model/thread_plan.h"

#include "model/host.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>

namespace {

// Measured on inputs cut from the benchmark's long file (bench/README.md): below about
// half a megabyte the threads' start and the passes that share out the work cost what
// they save, and up to a few megabytes more than one thread per quarter megabyte gains
// nothing.
constexpr long long LEAST_PARALLEL_BYTES = 1 << 19;
constexpr long long BYTES_PER_THREAD = 1 << 18;

}  // namespace

ThreadPlan thread_plan_for(const char* threads_setting)
{
    ThreadPlan plan;
    plan.least_parallel_bytes = LEAST_PARALLEL_BYTES;
    plan.bytes_per_thread = BYTES_PER_THREAD;
    try {
        plan.threads = static_cast<int>(std::min<std::size_t>(usable_cores().size(), MOST_THREADS));
    } catch (const std::exception&) {
        plan.threads = 1;  // no memory even for the list of the cores
    }
    if (threads_setting != nullptr) {
        const char* const end = threads_setting + std::strlen(threads_setting);
        int count = 0;
        const auto [stop, error] = std::from_chars(threads_setting, end, count);
        if (error == std::errc() && stop == end && count >= 1 && count <= MOST_THREADS) {
            // A count asked for is the count, whatever the size of the input.
            plan.threads = count;
            plan.bytes_per_thread = 0;
        }
    }
    return plan;
}

int threads_for_input(const ThreadPlan& plan, long long input_bytes)
{
    if (plan.threads <= 1 || input_bytes < 0 || input_bytes < plan.least_parallel_bytes) {
        return 1;
    }
    if (plan.bytes_per_thread <= 0) {
        return plan.threads;
    }
    return static_cast<int>(std::clamp<long long>(input_bytes / plan.bytes_per_thread, 2, plan.threads));
}
