/*
 * Checks how a thread setting becomes a plan, and how a plan and an input's size give a thread
 * count. The first test measures fallbacks against the automatic plan of the same machine, the
 * second sets each plan field it needs by hand, so neither expects a fixed core count.
 */
#include "model/thread_plan.h"

#include "model/host.h"

#include <gtest/gtest.h>

#include <string>

TEST(ThreadPlan, TheSettingIsACountOrNothing)
{
    const int cores = static_cast<int>(usable_cores().size());
    const ThreadPlan automatic = thread_plan_for(nullptr);
    EXPECT_EQ(automatic.threads, cores);
    EXPECT_GT(automatic.bytes_per_thread, 0);
    EXPECT_GT(automatic.least_parallel_bytes, 0);
    struct Case {
        const char* setting;
        int threads;  // 0: as without a setting
    };
    // 256 is the largest count taken here and 257 falls back; a trailing letter or leading space
    // also voids the whole setting.
    for (const Case& c : {Case{"1", 1}, Case{"2", 2}, Case{"8", 8}, Case{"256", 256}, Case{"0", 0}, Case{"-3", 0},
                          Case{"257", 0}, Case{"", 0}, Case{"4x", 0}, Case{" 4", 0}, Case{"abc", 0},
                          Case{"99999999999", 0}}) {
        SCOPED_TRACE(std::string("QUORVEL_THREADS=") + c.setting);
        const ThreadPlan plan = thread_plan_for(c.setting);
        EXPECT_EQ(plan.threads, c.threads == 0 ? cores : c.threads);
        // A count asked for is not sized to the input.
        EXPECT_EQ(plan.bytes_per_thread, c.threads == 0 ? automatic.bytes_per_thread : 0);
    }
}

TEST(ThreadPlan, ThreadsForAnInput)
{
    ThreadPlan plan;
    plan.threads = 8;
    plan.least_parallel_bytes = 1000;
    plan.bytes_per_thread = 100;
    EXPECT_EQ(threads_for_input(plan, -1), 1);  // not a regular file
    EXPECT_EQ(threads_for_input(plan, 999), 1);
    // The threshold itself counts as parallel: 1000 / 100 asks for 10 threads, capped at the
    // plan's 8.
    EXPECT_EQ(threads_for_input(plan, 1000), 8);
    plan.least_parallel_bytes = 100;
    EXPECT_EQ(threads_for_input(plan, 100), 2);  // never one thread with a pool
    // 350 / 100 rounds down to 3.
    EXPECT_EQ(threads_for_input(plan, 350), 3);
    EXPECT_EQ(threads_for_input(plan, 1 << 30), 8);
    // Zero turns sizing off, so the 100 bytes that got 2 threads above now get all 8.
    plan.bytes_per_thread = 0;
    EXPECT_EQ(threads_for_input(plan, 100), 8);
    plan.threads = 1;
    EXPECT_EQ(threads_for_input(plan, 1 << 30), 1);
}
