#include "engine/scene/frame_pacer.h"

#include <cmath>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::Wait(int framesPerSecond) {
    using namespace std::chrono;
    const duration<float> period(1.f / static_cast<float>(framesPerSecond));
    // A late frame may be made up for by the next one, but no further.
    m_Due = std::max(m_Due + duration_cast<nanoseconds>(period),
                     steady_clock::now() - duration_cast<nanoseconds>(period / 2));
    std::this_thread::sleep_until(m_Due);

    const Time now = steady_clock::now();
    const duration<float> elapsed = now - std::exchange(m_Last, now);
    // The screen shows frames at even intervals, so the timer's jitter is kept out of the motion.
    constexpr float kJitter = 0.1f;
    return std::abs(elapsed / period - 1) < kJitter ? period.count() : elapsed.count();
}

}  // namespace engine
