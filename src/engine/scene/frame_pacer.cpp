/*
 * Sleeps up to each frame's due time, then smooths the measured time and keeps the difference in
 * m_Owed for later frames.
 */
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
    return Even(elapsed.count(), period.count());
}

float FramePacer::Even(float elapsed, float period) {
    constexpr float kJitter = 0.3f, kRepaidShare = 0.1f;
    // With a period of 0.020 and nothing owed yet, 0.024 owes 0.004: 0.0204 is returned and 0.0036
    // stays owed. A frame of 0.030 is 50% off and is returned unchanged.
    if (std::abs(elapsed / period - 1) > kJitter) return elapsed;
    m_Owed += elapsed - period;
    const float repaid = m_Owed * kRepaidShare;
    m_Owed -= repaid;
    return period + repaid;
}

}  // namespace engine
