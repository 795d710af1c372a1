/*
 * Runs queued jobs on a fixed set of threads. Submit adds a job under the mutex and wakes one
 * thread; Work takes jobs from the front and runs them with the mutex released.
 */
#include "engine/scene/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Worker::Threads {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    // Declared last and so destroyed first: the threads are joined while the mutex and queue they
    // use still exist.
    std::vector<std::jthread> threads;

    void Work(const std::stop_token& stop) {
        while (true) {
            std::unique_lock lock(mutex);
            wake.wait(lock, stop, [&] { return !jobs.empty(); });
            if (stop.stop_requested()) return;
            const auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
        }
    }
};

Worker::Worker(int threadCount) : m_Threads(std::make_unique<Threads>()) {
    for (int i = 0; i < threadCount; ++i) {
        m_Threads->threads.emplace_back([all = m_Threads.get()](const std::stop_token& stop) { all->Work(stop); });
    }
}

Worker::~Worker() {
    // All are asked before the first join, or the later threads would go on taking jobs meanwhile.
    for (auto& thread : m_Threads->threads) thread.request_stop();
}

void Worker::Submit(std::function<void()> job) {
    {
        const std::lock_guard lock(m_Threads->mutex);
        m_Threads->jobs.push_back(std::move(job));
    }
    m_Threads->wake.notify_one();
}

}  // namespace engine
