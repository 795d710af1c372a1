#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/database/connection.h"

namespace pelmora::server {

/// Threads that each own a connection, which they open again after the database has been away. A job must not throw.
class DatabasePool {
public:
    using Job = std::function<void(engine::Connection&)>;

    /// `chore` runs at the start and then every few seconds. Destruction cuts the running jobs short and drops the
    /// rest.
    DatabasePool(const engine::DatabaseSettings& settings, Job chore);

    /// False when too many jobs are waiting already.
    bool Submit(Job job);

private:
    /// Runs the jobs that `next` gives until it gives none.
    void AddThread(const engine::DatabaseSettings& settings, std::function<Job(std::stop_token)> next);
    Job NextJob(std::stop_token stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_JobArrived;
    std::deque<Job> m_Jobs;
    std::vector<std::jthread> m_Threads;
};

}  // namespace pelmora::server
