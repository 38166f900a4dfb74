#include "model/worker_pool.h"

#include "model/host.h"

#include <exception>

WorkerPool::WorkerPool(int threads)
{
    if (threads <= 1) {
        return;
    }
    // The helpers are a gain, not a need: where the memory or the threads cannot be had,
    // every job runs on the calling thread.
    try {
        // Each helper on a core of its own, the calling thread's last: a thread left to
        // the system starts on its parent's core and waits there for milliseconds.
        cores_ = usable_cores();
        const int own = current_core();
        std::vector<int> order;
        for (int core : cores_) {
            if (core != own) {
                order.push_back(core);
            }
        }
        if (order.size() < cores_.size()) {
            order.push_back(own);
        }
        for (int index = 1; index < threads; ++index) {
            helpers_.push_back(std::make_unique<Helper>());
        }
        // The last that can fail: nothing is started before it.
        Helper& first = *helpers_.front();
        first.thread = std::thread(&WorkerPool::serve, this, 1, order);
        place(first, order.front());
    } catch (const std::exception&) {
        helpers_.clear();
    }
}

void WorkerPool::place(Helper& helper, int core)
{
    // Pinned by its parent: pinning itself, it would first have to run where it was put,
    // which is the parent's core, busy with the parent.
    pin_thread_to_core(helper.thread, core);
    std::lock_guard<std::mutex> lock(helper.mutex);
    helper.placed = true;
}

void WorkerPool::start_others(const std::vector<int>& order)
{
    for (std::size_t index = 2; index <= helpers_.size(); ++index) {
        Helper& helper = *helpers_[index - 1];
        try {
            helper.thread = std::thread(&WorkerPool::serve, this, static_cast<int>(index), std::vector<int>{});
        } catch (const std::exception&) {
            // The jobs are shared out among the threads there are.
            break;
        }
        place(helper, order[(index - 1) % order.size()]);
    }
    {
        std::lock_guard<std::mutex> lock(start_mutex_);
        all_started_ = true;
    }
    started_.notify_one();
}

WorkerPool::~WorkerPool()
{
    if (helpers_.empty()) {
        return;
    }
    {
        std::unique_lock<std::mutex> lock(start_mutex_);
        started_.wait(lock, [this] { return all_started_; });
    }
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        if (!helper->thread.joinable()) {
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(helper->mutex);
            helper->stopping = true;
        }
        helper->woken.notify_one();
    }
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        if (helper->thread.joinable()) {
            helper->thread.join();
        }
    }
}

void WorkerPool::offer(const std::function<void(int)>& job, bool last)
{
    if (helpers_.empty()) {
        job(0);
        return;
    }
    unsigned long long round = 0;
    {
        std::lock_guard<std::mutex> lock(job_mutex_);
        job_ = &job;
        round = ++round_;
        if (last && last_round_ == 0) {
            last_round_ = round;
        }
        open_ = true;
    }
    // A helper not started yet finds its round set when it starts.
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        {
            std::lock_guard<std::mutex> lock(helper->mutex);
            helper->round = round;
        }
        helper->woken.notify_one();
    }
    job(0);
    std::unique_lock<std::mutex> lock(job_mutex_);
    open_ = false;
    all_left_.wait(lock, [this] { return inside_ == 0; });
}

void WorkerPool::run(const std::function<void(int)>& job)
{
    offer(job, false);
}

void WorkerPool::run_last(const std::function<void(int)>& job)
{
    offer(job, true);
}

void WorkerPool::serve(int index, std::vector<int> order)
{
    if (index == 1) {
        start_others(order);
    }
    Helper& self = *helpers_[static_cast<std::size_t>(index - 1)];
    unsigned long long seen = 0;
    bool unpinned = false;
    for (;;) {
        bool placed = false;
        {
            std::unique_lock<std::mutex> lock(self.mutex);
            self.woken.wait(lock, [&self, seen] { return self.stopping || self.round != seen; });
            if (self.stopping) {
                return;
            }
            seen = self.round;
            placed = self.placed;
        }
        // Once it runs where it was placed, the system may move it: on a machine shared
        // with other programs, a core of its own does not stay free, and a thread held
        // to a taken core holds up the job for the system's time slices.
        if (placed && !unpinned) {
            allow_current_thread_cores(cores_);
            unpinned = true;
        }
        const std::function<void(int)>* job = nullptr;
        bool ends = false;
        {
            std::lock_guard<std::mutex> lock(job_mutex_);
            if (open_ && round_ == seen) {
                job = job_;
                ++inside_;
            }
            ends = last_round_ != 0 && last_round_ <= seen;
        }
        if (job != nullptr) {
            (*job)(index);
            bool all_done = false;
            {
                std::lock_guard<std::mutex> lock(job_mutex_);
                all_done = --inside_ == 0 && !open_;
            }
            if (all_done) {
                all_left_.notify_one();
            }
        }
        if (ends) {
            return;
        }
    }
}
