#include "model/worker_pool.h"

#include "model/host.h"

#include <system_error>

WorkerPool::WorkerPool(int threads)
{
    if (threads <= 1) {
        return;
    }
    // Each helper on a core of its own, the calling thread's last: a thread left to the
    // system starts on its parent's core and waits there for milliseconds.
    const std::vector<int> cores = usable_cores();
    const int own = current_core();
    std::vector<int> order;
    for (int core : cores) {
        if (core != own) {
            order.push_back(core);
        }
    }
    if (order.size() < cores.size() || order.empty()) {
        order.push_back(own);
    }
    for (int index = 1; index < threads; ++index) {
        auto helper = std::make_unique<Helper>();
        Helper& self = *helper;
        try {
            self.thread = std::thread(&WorkerPool::serve, this, index, std::ref(self));
        } catch (const std::system_error&) {
            // The jobs are shared out among the threads there are.
            break;
        }
        // Pinned by its parent: pinning itself, it would first have to run where it was put.
        pin_thread_to_core(self.thread, order[static_cast<std::size_t>(index - 1) % order.size()]);
        helpers_.push_back(std::move(helper));
    }
}

WorkerPool::~WorkerPool()
{
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        {
            std::lock_guard<std::mutex> lock(helper->mutex);
            helper->stopping = true;
        }
        helper->woken.notify_one();
    }
    for (const std::unique_ptr<Helper>& helper : helpers_) {
        helper->thread.join();
    }
}

void WorkerPool::run(const std::function<void(int)>& job)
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
        open_ = true;
    }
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

void WorkerPool::serve(int index, Helper& self)
{
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(self.mutex);
            self.woken.wait(lock, [&self, seen] { return self.stopping || self.round != seen; });
            if (self.stopping) {
                return;
            }
            seen = self.round;
        }
        const std::function<void(int)>* job = nullptr;
        {
            std::lock_guard<std::mutex> lock(job_mutex_);
            if (open_ && round_ == seen) {
                job = job_;
                ++inside_;
            }
        }
        if (job == nullptr) {
            continue;  // woken too late: the job is done
        }
        (*job)(index);
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(job_mutex_);
            last = --inside_ == 0 && !open_;
        }
        if (last) {
            all_left_.notify_one();
        }
    }
}
