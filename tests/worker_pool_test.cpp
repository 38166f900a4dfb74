#include "model/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

namespace {

// A job that shares out `items` as it goes, as the pool's jobs must; returns the
// threads that took part.
std::set<int> share_out(WorkerPool& pool, std::vector<int>& done, bool last = false)
{
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::set<int> threads;
    auto job = [&](int thread) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            threads.insert(thread);
        }
        for (std::size_t item = next++; item < done.size(); item = next++) {
            ++done[item];
        }
    };
    if (last) {
        pool.run_last(job);
    } else {
        pool.run(job);
    }
    return threads;
}

}  // namespace

TEST(WorkerPool, EveryItemOnceWhoeverTakesPart)
{
    for (int threads : {0, 1, 2, 3, 8}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        EXPECT_EQ(pool.size(), threads < 1 ? 1 : threads);
        for (int round = 0; round < 50; ++round) {
            std::vector<int> done(static_cast<std::size_t>(round) * 37, 0);
            const std::set<int> taking_part = share_out(pool, done, round == 49);
            // The calling thread always takes part; a helper at most once, by its own index.
            EXPECT_EQ(taking_part.count(0), 1u);
            for (int thread : taking_part) {
                EXPECT_GE(thread, 0);
                EXPECT_LT(thread, pool.size());
            }
            EXPECT_EQ(done, std::vector<int>(done.size(), 1));
        }
        // After the last job the calling thread runs any other alone.
        std::vector<int> done(100, 0);
        EXPECT_EQ(share_out(pool, done), std::set<int>{0});
        EXPECT_EQ(done, std::vector<int>(100, 1));
    }
}

TEST(WorkerPool, EndsWithoutAJob)
{
    for (int threads : {2, 8}) {
        WorkerPool pool(threads);
    }
}
