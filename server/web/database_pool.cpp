/*
 * Runs database jobs on four threads that share one queue, and a repeating chore on a fifth.
 * Submit fills the queue and NextJob empties it, both under the mutex; the loop in AddThread goes
 * on until its source gives an empty job, which happens on a stop.
 */
#include "web/database_pool.h"

#include <utility>

namespace pelmora::server {
namespace {

constexpr int kThreadCount = 4;
constexpr std::size_t kMostWaitingJobs = 256;
constexpr std::chrono::seconds kChoreInterval{5};

/// False if the stop came first.
bool Sleep(std::stop_token stop, std::chrono::seconds time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

DatabasePool::DatabasePool(const engine::DatabaseSettings& settings, Job chore) {
    for (int i = 0; i < kThreadCount; ++i) AddThread(settings, [this](std::stop_token stop) { return NextJob(stop); });
    // The first pause is 0, so the chore runs at once; `exchange` then leaves five seconds between
    // one run and the next.
    AddThread(settings, [chore = std::move(chore), pause = std::chrono::seconds(0)](std::stop_token stop) mutable {
        return Sleep(stop, std::exchange(pause, kChoreInterval)) ? chore : nullptr;
    });
}

bool DatabasePool::Submit(Job job) {
    const std::lock_guard lock(m_Mutex);
    if (m_Jobs.size() >= kMostWaitingJobs) return false;
    m_Jobs.push_back(std::move(job));
    m_JobArrived.notify_one();
    return true;
}

void DatabasePool::AddThread(const engine::DatabaseSettings& settings, std::function<Job(std::stop_token)> next) {
    m_Threads.emplace_back([settings, next = std::move(next)](std::stop_token stop) {
        engine::Connection database(settings);
        // Lets the stopping thread cut a running job short, so that the join need not wait for it.
        // Declared after the connection, so it is gone before the connection is.
        const std::stop_callback abort(stop, [&] { database.Abort(); });
        while (const Job job = next(stop)) {
            database.CloseIfDropped();
            job(database);
        }
    });
}

DatabasePool::Job DatabasePool::NextJob(std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    m_JobArrived.wait(lock, stop, [this] { return !m_Jobs.empty(); });
    // Checked before the queue is touched: a stop can end the wait while jobs are left, and those
    // are dropped.
    if (stop.stop_requested()) return nullptr;
    Job job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    return job;
}

}  // namespace pelmora::server
