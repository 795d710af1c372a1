#pragma once

#include <exception>

#include "engine/scene/wait.h"

namespace engine {

/// A timed sequence that belongs to a component: `Run(Co_KickOff());`. It may wait for NextFrame, Seconds, a Task or
/// another routine. Take arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine final : public Wait {
public:
    struct promise_type {
        Wait* waitingFor = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    /// Lets the routine go on if its wait is over, and tells whether it has ended.
    bool IsOver() override {
        if (m_Coroutine.done()) return true;
        Wait* wait = m_Coroutine.promise().waitingFor;
        if (!wait || wait->IsOver()) m_Coroutine.resume();
        return m_Coroutine.done();
    }

    void RethrowError() const {
        if (m_Coroutine.promise().error) std::rethrow_exception(m_Coroutine.promise().error);
    }

    bool await_ready() { return IsOver(); }
    void await_resume() const { RethrowError(); }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

}  // namespace engine
