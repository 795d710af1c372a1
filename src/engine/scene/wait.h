#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/clock.h"

namespace engine {

/// Something a routine or a task can wait for. A waiting coroutine is asked every frame whether it may go on and is
/// never resumed by anyone else, so destroying one leaves nothing behind that could call into it.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().waitingFor = this;
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// `co_await NextFrame();`
class NextFrame final : public Wait {
public:
    NextFrame() : m_Frame(Shared<Clock>().frame) {}
    bool IsOver() override { return Shared<Clock>().frame > m_Frame; }

private:
    std::uint64_t m_Frame;
};

/// `co_await Seconds(2);` waits in game time, and at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds) : m_End(Shared<Clock>().time + seconds - kRounding) {}
    bool IsOver() override { return m_NextFrame.IsOver() && Shared<Clock>().time >= m_End; }

private:
    static constexpr double kRounding = 1e-5;

    NextFrame m_NextFrame;
    double m_End;
};

}  // namespace engine
