#include "model/thread_plan.h"

#include "model/host.h"

#include <charconv>
#include <cstring>

namespace {

// Measured on the benchmark inputs: below about this size the threads' start and the
// passes that share out the work cost more than the work they share.
constexpr long long LEAST_PARALLEL_BYTES = 1 << 18;

}  // namespace

ThreadPlan thread_plan_for(const char* threads_setting)
{
    ThreadPlan plan;
    plan.least_parallel_bytes = LEAST_PARALLEL_BYTES;
    plan.threads = static_cast<int>(usable_cores().size());
    if (threads_setting != nullptr) {
        const char* const end = threads_setting + std::strlen(threads_setting);
        int count = 0;
        const auto [stop, error] = std::from_chars(threads_setting, end, count);
        if (error == std::errc() && stop == end && count >= 1 && count <= MOST_THREADS) {
            plan.threads = count;
        }
    }
    if (plan.threads > MOST_THREADS) {
        plan.threads = MOST_THREADS;
    }
    return plan;
}
