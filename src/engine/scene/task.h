#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace detail {

struct TaskOutcome {
    bool done = false, observed = false;
    std::exception_ptr error;

    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    /// Logs a failure that nobody asked about.
    ~TaskOutcome();
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskOutcome {};

struct TaskPromiseBase {
    Wait* waitingFor = nullptr;
    std::coroutine_handle<> coroutine;
    const Component* owner = nullptr;
    TaskOutcome* outcome = nullptr;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void return_value(T value) { state->value = std::move(value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

}  // namespace detail

/// Owns the running tasks and resumes them at the start of each frame. Reached as Shared<Tasks>().
class Tasks {
public:
    /// Carries finished work from other threads to the main thread.
    class Mailbox;

    Tasks();
    ~Tasks();

    void Adopt(detail::TaskPromiseBase& promise) { m_Promises.push_back(&promise); }
    void Resume();
    /// Frees the tasks that have ended, and ends those whose component is destroyed.
    void Sweep();

    /// Notes that a job has left for another thread. Call the result from there, once, with what the main thread is
    /// to do about it; the main thread does so in the order of those calls.
    std::function<void(std::function<void()>)> ExpectReply();
    bool IsWaitingForReply() const { return m_Expected > 0; }

private:
    void ResumeReady();
    void EndAll();

    std::vector<detail::TaskPromiseBase*> m_Promises;
    std::shared_ptr<Mailbox> m_Mailbox;
    int m_Expected = 0;
};

/// Work that starts at once, waits on the main thread and may outlive its scene. Awaiting it gives its result or
/// rethrows its failure; dropping it lets it run on. A task that is a member function of a component (or takes one by
/// reference first) ends with that component, so work that must go on is a static or free function that holds only
/// shared records and handles.
template <class T = void>
class Task final : public Wait {
public:
    struct promise_type : detail::TaskPromise<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) this->owner = &first;
        }

        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            this->outcome = this->state.get();
            Shared<Tasks>().Adopt(*this);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept {
            this->state->done = true;
            return {};
        }
        void unhandled_exception() { this->state->error = std::current_exception(); }
    };

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_State(std::move(state)) {}

    bool IsOver() override { return m_State->done; }

    /// Only once the task is over.
    T Result() const {
        m_State->observed = true;
        if (m_State->error) std::rethrow_exception(m_State->error);
        if constexpr (!std::is_void_v<T>) return m_State->value.value();
    }

    bool await_ready() const { return m_State->done; }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> m_State;
};

/// Waits for the task and tells whether it ended without a std::runtime_error. Programming errors pass through.
template <class T>
Task<bool> Succeeds(Task<T> task) {
    try {
        co_await task;
        co_return true;
    } catch (const std::runtime_error&) {
        co_return false;
    }
}

}  // namespace engine
