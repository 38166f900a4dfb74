// The threads of a run: started once, each on a core of its own, and offered one job at
// a time, which they run together with the calling thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
public:
    // `threads` in all, the calling thread counted: threads - 1 helpers. They start
    // while the calling thread goes on; one (or less) starts none.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads that may run a job, the calling one included: at least 1.
    int size() const { return static_cast<int>(helpers_.size()) + 1; }

    // Runs job(0) on the calling thread and offers job(i) to helper i, for i from 1 to
    // size() - 1; returns once job(0) has returned and every helper that took the job has
    // returned from it. A helper that has not started the job by the time job(0)
    // returns (not started itself yet, or on a core busy with another program) is passed
    // over, so that nobody waits for it: a job shares its work out as it goes, and the
    // calling thread alone must be able to finish it. A job must not throw.
    void run(const std::function<void(int)>& job);
    // The same for the last job of the pool: each helper ends once it is done with it,
    // so that the pool's end waits for none that ended in time. Later jobs are run by
    // the calling thread alone.
    void run_last(const std::function<void(int)>& job);

private:
    // A helper waits on a lock of its own, so that each wake-up reaches one thread.
    struct Helper {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable woken;
        unsigned long long round = 0;  // the last job offered to it
        bool stopping = false;
        bool placed = false;  // pinned to its first core by the thread that started it
    };

    void offer(const std::function<void(int)>& job, bool last);
    void place(Helper& helper, int core);
    // Helper 1 starts the others, so that the calling thread pays for one start only.
    void start_others(const std::vector<int>& order);
    void serve(int index, std::vector<int> order);

    std::vector<int> cores_;                        // the cores that the process may use
    std::vector<std::unique_ptr<Helper>> helpers_;  // thread i is helpers_[i - 1]
    // Whether helper 1 is done starting the others (under start_mutex_).
    std::mutex start_mutex_;
    std::condition_variable started_;
    bool all_started_ = false;
    // The job on offer; under job_mutex_, as are the others below.
    std::mutex job_mutex_;
    std::condition_variable all_left_;
    const std::function<void(int)>* job_ = nullptr;
    unsigned long long round_ = 0;       // the job's number, counted from 1
    unsigned long long last_round_ = 0;  // the number of the last job, once it is known
    bool open_ = false;                  // helpers may still take it
    int inside_ = 0;                     // helpers running it
};
