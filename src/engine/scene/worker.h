#pragma once

#include <functional>
#include <memory>

#include "engine/scene/task.h"

namespace engine {

/// Runs blocking jobs off the main thread. With one thread they run, and their tasks end, in the order given.
/// A job touches no game state: it takes copies and returns a value.
class Worker {
public:
    explicit Worker(int threadCount = 1);
    /// Waits for the running jobs and drops those not yet begun.
    ~Worker();

    template <class Job, class Result = std::invoke_result_t<Job>>
    Task<Result> Run(Job job) {
        auto state = std::make_shared<detail::TaskState<Result>>();
        Submit([state, job = std::move(job), reply = Shared<Tasks>().ExpectReply()]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                } else {
                    state->value = job();
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            reply([finished = std::move(state)] { finished->done = true; });
        });
        return Task<Result>(state);
    }

private:
    struct Threads;

    void Submit(std::function<void()> job);

    std::unique_ptr<Threads> m_Threads;
};

}  // namespace engine
