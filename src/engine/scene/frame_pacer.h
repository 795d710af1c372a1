#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to a frame rate by sleeping, for when nothing else (the screen's refresh) does.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that frame stands for.
    float Wait(int framesPerSecond);

private:
    using Time = std::chrono::steady_clock::time_point;

    Time m_Last = std::chrono::steady_clock::now(), m_Due = m_Last;
};

}  // namespace engine
