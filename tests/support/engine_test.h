#pragma once

#include <gtest/gtest.h>

#include "engine/scene/fault.h"
#include "engine/scene/scene.h"

namespace engine {

/// An empty scene with no window. A fault caught by the engine fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    ~EngineTest() override { EXPECT_EQ(FaultCount() - m_EarlierFaults, m_ExpectedFaults); }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Shared<Scene>().Tick(kFrame);
    }
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// A component on a new object of its own.
    template <class T, class... Args>
    static T& Make(Args&&... args) {
        return SceneRoot().AddChild("test").Add<T>(std::forward<Args>(args)...);
    }

    int m_ExpectedFaults = 0;

private:
    int m_EarlierFaults = FaultCount();
    SharedScope m_Scope;
};

}  // namespace engine
