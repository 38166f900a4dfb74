// The threads of a run: started once, each pinned to a core of its own, and given one
// job at a time that all of them run together with the calling thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
public:
    // `threads` in all, the calling thread counted: threads - 1 helpers, or fewer where
    // the system will not start them. One (or less) starts none.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads that run a job, the calling one included: at least 1.
    int size() const { return static_cast<int>(helpers_.size()) + 1; }

    // Runs job(0) on the calling thread and job(1) to job(size() - 1) on the helpers;
    // returns once every one of them has returned. A job must not throw.
    void run(const std::function<void(int)>& job);

private:
    // A helper waits on a lock of its own, so that each wake-up reaches one thread.
    struct Helper {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable woken;
        unsigned long long round = 0;  // the last job given to it
        bool stopping = false;
    };

    void serve(int index, int core, Helper* self);
    // Gives the current job to thread `index`'s two successors in a tree of the threads.
    void wake_successors(int index);

    std::vector<std::unique_ptr<Helper>> helpers_;  // thread i is helpers_[i - 1]
    const std::function<void(int)>* job_ = nullptr;
    unsigned long long round_ = 0;
    std::atomic<int> running_{0};  // helpers still in the current job
    std::mutex done_mutex_;
    std::condition_variable done_;
    bool finished_ = false;
};
