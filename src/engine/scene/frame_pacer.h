#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to a frame rate by sleeping, for when nothing else (the screen's refresh) does.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that frame stands for.
    float Wait(int framesPerSecond);

    /// The screen shows frames at even intervals, so the timer's jitter is kept out of the motion. What that holds
    /// back is made up over the next frames: the game's clock never drifts from the real one.
    float Even(float elapsed, float period);

private:
    using Time = std::chrono::steady_clock::time_point;

    Time m_Last = std::chrono::steady_clock::now(), m_Due = m_Last;
    float m_Owed = 0;
};

}  // namespace engine
