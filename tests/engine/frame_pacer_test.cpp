/*
 * Feeds FramePacer 6000 jittered frame times and checks that its steps come out even yet keep up
 * with real time.
 */
#include "engine/scene/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, EvensOutJitterWithoutDriftingFromAScreenOfAnotherRate) {
    constexpr float kScreen = 1 / 59.94f, kPeriod = 1 / 61.f, kJitter = 0.002f;
    constexpr int kFrames = 6000;
    FramePacer pacer;
    double played = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float step = pacer.Even(kScreen + (frame % 2 ? kJitter : -kJitter), kPeriod);
        ASSERT_NEAR(step, kScreen, kJitter / 4);
        played += step;
    }
    // About 100 seconds are played, and the sum may be off by one period at most, some 16 ms.
    EXPECT_NEAR(played, kFrames * kScreen, kPeriod);
    EXPECT_EQ(pacer.Even(0.1f, kPeriod), 0.1f) << "a real hitch is not smoothed away";
}

}  // namespace
}  // namespace engine
