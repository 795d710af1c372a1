#pragma once

#include <cstdint>

#include "engine/core/shared.h"

namespace engine {

inline constexpr float kPhysicsStep = 0.02f;

/// The time of the current frame. Game time follows the time scale; real time does not.
struct Clock {
    std::uint64_t frame = 0;
    double time = 0, realTime = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    /// Game time that stands still while a screen covers the world. What only adorns the world follows it, so that
    /// it holds still there, is drawn once, and goes on from where it stopped.
    double sceneryTime = 0;
    bool sceneryCovered = false;
    /// Frames a second that the window is held to.
    int targetFrameRate = 60;
};

inline float DeltaTime() {
    return Shared<Clock>().delta;
}

inline float RealDeltaTime() {
    return Shared<Clock>().realDelta;
}

inline float GameTime() {
    return static_cast<float>(Shared<Clock>().time);
}

inline float SceneryTime() {
    return static_cast<float>(Shared<Clock>().sceneryTime);
}

inline float TimeScale() {
    return Shared<Clock>().scale;
}

/// 0 pauses every wait in seconds. Each scene starts at 1.
inline void SetTimeScale(float scale) {
    Shared<Clock>().scale = scale;
}

}  // namespace engine
