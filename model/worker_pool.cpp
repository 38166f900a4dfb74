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
    if (order.size() < cores.size()) {
        order.push_back(own);
    }
    for (int index = 1; index < threads; ++index) {
        helpers_.push_back(std::make_unique<Helper>());
    }
    for (std::size_t started = 0; started < helpers_.size(); ++started) {
        const int core = order[started % order.size()];
        try {
            helpers_[started]->thread =
                std::thread(&WorkerPool::serve, this, static_cast<int>(started) + 1, core, helpers_[started].get());
        } catch (const std::system_error&) {
            // The jobs are shared out among the threads there are.
            helpers_.resize(started);
            break;
        }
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

void WorkerPool::wake_successors(int index)
{
    // A wake-up costs the waker an interrupt of the other core; in a tree the threads
    // share that out, and the calling thread pays for two.
    for (int next = 2 * index + 1; next <= 2 * index + 2 && next <= static_cast<int>(helpers_.size()); ++next) {
        Helper& helper = *helpers_[static_cast<std::size_t>(next - 1)];
        {
            std::lock_guard<std::mutex> lock(helper.mutex);
            helper.round = round_;
        }
        helper.woken.notify_one();
    }
}

void WorkerPool::run(const std::function<void(int)>& job)
{
    if (helpers_.empty()) {
        job(0);
        return;
    }
    // Set before any helper is woken; each one reads them after taking the lock that
    // its waker set its round under.
    job_ = &job;
    ++round_;
    finished_ = false;
    running_.store(static_cast<int>(helpers_.size()), std::memory_order_relaxed);
    wake_successors(0);
    job(0);
    std::unique_lock<std::mutex> lock(done_mutex_);
    done_.wait(lock, [this] { return finished_; });
}

void WorkerPool::serve(int index, int core, Helper* helper)
{
    pin_to_core(core);
    Helper& self = *helper;
    unsigned long long done = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(self.mutex);
            self.woken.wait(lock, [&self, done] { return self.stopping || self.round != done; });
            if (self.stopping) {
                return;
            }
            done = self.round;
        }
        wake_successors(index);
        (*job_)(index);
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            {
                std::lock_guard<std::mutex> lock(done_mutex_);
                finished_ = true;
            }
            done_.notify_one();
        }
    }
}
