// The threads of a run: started once, each pinned to a core of its own, and offered one
// job at a time, which they run together with the calling thread.
#pragma once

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

    // The threads that may run a job, the calling one included: at least 1.
    int size() const { return static_cast<int>(helpers_.size()) + 1; }

    // Runs job(0) on the calling thread and offers job(i) to helper i, for i from 1 to
    // size() - 1; returns once job(0) has returned and every helper that took the job has
    // returned from it. A helper that the system has not run by the time job(0) returns
    // is passed over, so that a core busy with other work holds up no one: a job shares
    // its work out as it goes, and the calling thread alone must be able to finish it.
    // A job must not throw.
    void run(const std::function<void(int)>& job);

private:
    // A helper waits on a lock of its own, so that each wake-up reaches one thread.
    struct Helper {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable woken;
        unsigned long long round = 0;  // the last job offered to it
        bool stopping = false;
    };

    void serve(int index, Helper& self);

    std::vector<std::unique_ptr<Helper>> helpers_;  // thread i is helpers_[i - 1]
    // The job on offer; under job_mutex_, as are the others below.
    std::mutex job_mutex_;
    std::condition_variable all_left_;
    const std::function<void(int)>* job_ = nullptr;
    unsigned long long round_ = 0;  // the job's number, counted from 1
    bool open_ = false;             // helpers may still take it
    int inside_ = 0;                // helpers running it
};
