/*
 * Tests the Animator with a small puppet and a set of clips and states written as JSON. Parameters
 * and triggers choose a state, frames are run, and the joints' transforms or the current clip are
 * compared with values worked out from the keys. Further tests cover events, changes of speed, a
 * destroyed joint and the messages for bad files.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Key names give the joint and what is moved: "arm" alone is its rotation, "arm.x" an offset from
// its resting place, "arm.sy" its height scale and "spark.shown" whether it is active. "carry"
// takes the keys of "walk" and adds its own. The tests rely on these lengths, fades and times, so
// a change here alters their expected numbers.
constexpr std::string_view kSet = R"({
  "clips": [
    {"name": "stand", "length": 1, "loop": true, "keys": [{"at": 0, "arm.x": 0}]},
    {"name": "walk", "length": 0.5, "loop": true, "keys": [{"at": 0, "arm.x": 40, "event": "step"}]},
    {"name": "carry", "base": "walk", "keys": [{"at": 0, "arm.sy": 3}]},
    {"name": "spin", "length": 1, "keys": [
      {"at": 0, "arm": 0}, {"at": 0.5, "spark.shown": 1, "event": "half"},
      {"at": 1, "ease": "linear", "arm": 360, "event": "end"}]}
  ],
  "states": [
    {"when": {"laden": true}, "clip": "carry", "fade": 0.2},
    {"blend": "pace", "clips": [[0, "stand"], [2, "walk"]], "fade": 0.2},
    {"trigger": "spin", "clip": "spin", "leave": {"after": 0.75, "if": "pace", "above": 1}},
    {"trigger": "march", "clip": "walk"}
  ]})";

class AnimatorTest : public EngineTest {
protected:
    // Not zero, so that a key applied as a position instead of an offset would show.
    static constexpr float kRestX = 5;

    static Animator& Build(std::string_view json) {
        Object& root = SceneRoot().AddChild("puppet");
        // The joints are added before the Animator, so they are there when it is made.
        root.AddChild("arm", {kRestX, 0, 0});
        root.AddChild("spark");
        return root.Add<Animator>(AnimationSet::Read(DataNode::Parse(json, "puppet.json")));
    }

    // Has to stay above the two joints, which are looked up through it in order of declaration.
    Animator& m_Animator = Build(kSet);
    Object& m_Arm = *m_Animator.Owner().FindObject("arm");
    Object& m_Spark = *m_Animator.Owner().FindObject("spark");
};

TEST_F(AnimatorTest, BlendsByAFloatAndHoldsTheOutermostClips) {
    // A pace of 0.5 is a quarter of the way from "stand" at 0 to "walk" at 2, so the arm reaches
    // 40 / 4 = 10. Paces of -1 and 9 are outside the range and take the nearest clip whole.
    for (const auto& [pace, reach] : {std::pair{-1.f, 0.f}, {0.5f, 10.f}, {2.f, 40.f}, {9.f, 40.f}}) {
        m_Animator.SetFloat("pace", pace);
        RunFrames(1);
        EXPECT_FLOAT_EQ(m_Arm.position.x, kRestX + reach) << pace;
    }
}

TEST_F(AnimatorTest, ABoolFadesToItsStateWhoseClipBuildsOnAnother) {
    m_Animator.SetBool("laden", true);
    RunSeconds(0.1f);
    // Half of the 0.2 second fade has passed, so the scale is midway between 1 and 3.
    EXPECT_NEAR(m_Arm.scale.y, 2, 0.01f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(m_Arm.scale.y, 3);
    // This offset comes from "walk", the base of "carry".
    EXPECT_FLOAT_EQ(m_Arm.position.x, kRestX + 40);
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndFadesBackWithoutUnwinding) {
    m_Animator.SetTrigger("spin");
    RunSeconds(0.25f);
    // A quarter of the linear turn through 360 degrees; the spark's key comes at 0.5.
    EXPECT_NEAR(m_Arm.rotation.z, 90, 0.1f);
    EXPECT_FALSE(m_Spark.IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(m_Spark.IsActive());

    RunSeconds(0.35f);
    EXPECT_EQ(m_Animator.CurrentClip(), "stand");
    // The clip ended at 1 second and the fade back is now about half done. Blending 360 to 0 as
    // plain numbers would show the arm near 180 here.
    EXPECT_NEAR(m_Arm.rotation.z, 0, 0.1f);
}

TEST_F(AnimatorTest, AStateIsLeftEarlyOnlyAfterItsTime) {
    // A pace above 1 meets the condition for leaving from the start, so the 0.75 seconds alone
    // hold the state.
    m_Animator.SetFloat("pace", 2);
    m_Animator.SetTrigger("spin");
    RunSeconds(0.7f);
    EXPECT_EQ(m_Animator.CurrentClip(), "spin");
    RunSeconds(0.1f);
    EXPECT_EQ(m_Animator.CurrentClip(), "walk");
}

TEST_F(AnimatorTest, ALoopingTriggerLastsUntilResetWhichAlsoClearsTheParameters) {
    m_Animator.SetBool("laden", true);
    m_Animator.SetTrigger("march");
    RunSeconds(3);
    // The state has no way of leaving and its clip loops, so it outlasts six passes and also
    // outranks the "laden" state.
    EXPECT_EQ(m_Animator.CurrentClip(), "walk");

    m_Animator.Reset();
    // The pose is back at rest without a frame being run.
    EXPECT_FLOAT_EQ(m_Arm.position.x, kRestX);
    RunSeconds(1);
    // "carry" would play here if the reset had left "laden" set.
    EXPECT_EQ(m_Animator.CurrentClip(), "stand");
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePoseAndTheClipGoesOnAfterwards) {
    m_Animator.SetTrigger("spin");
    RunSeconds(0.25f);
    m_Animator.m_Speed = 0;
    RunSeconds(2);
    EXPECT_NEAR(m_Arm.rotation.z, 90, 0.1f);

    m_Animator.m_Speed = 2;
    RunSeconds(0.25f);
    // A quarter of a second at double speed adds half a second to the clip: 0.25 + 0.5 = 0.75 of
    // the turn.
    EXPECT_NEAR(m_Arm.rotation.z, 270, 0.1f);
}

TEST_F(AnimatorTest, EachEventIsRaisedOnceForEveryPassAndMayStartAnotherState) {
    std::vector<std::string> events;
    const auto note = [&](std::string_view event) {
        events.emplace_back(event);
        // Sets a trigger from inside the callback, while the Animator is still raising the event.
        if (event == "end") m_Animator.SetTrigger("march");
    };
    m_Animator.m_OnEvent.Subscribe({m_Animator, note});
    m_Animator.SetTrigger("spin");
    RunSeconds(2.25f);
    // "spin" raises its events at 0.5 and 1. "walk" then starts and raises "step" at its first key
    // in each pass of 0.5 seconds, at about 1, 1.5 and 2.
    EXPECT_THAT(events, testing::ElementsAre("half", "end", "step", "step", "step"));
}

TEST_F(AnimatorTest, ALostJointIsPassedOverAndUnknownNamesThrow) {
    // m_Arm must not be used after this line.
    m_Arm.Destroy();
    m_Animator.SetTrigger("spin");
    RunSeconds(0.75f);
    EXPECT_TRUE(m_Spark.IsActive());

    EXPECT_THROW(m_Animator.SetTrigger("fly"), std::invalid_argument);
    EXPECT_THROW(m_Animator.SetFloat("height", 1), std::invalid_argument);
}

TEST_F(AnimatorTest, ABadFileNamesItselfAndTheField) {
    // Each entry completes a clip named "a" and holds one fault. Two keys at the same time are
    // refused as well, since a key has to come after the one before it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("length": 0, "keys": [])", "length"},
        {R"("length": 1, "keys": [{"at": 2, "arm": 1}])", "outside the clip"},
        {R"("length": 1, "keys": [{"at": 0.5, "arm": 1}, {"at": 0.5, "arm": 2}])", "not after"},
        {R"("length": 1, "keys": [{"at": 0, "arm.z": 1}])", "arm.z"},
        {R"("length": 1, "keys": [{"at": 0, "arm": 1, "ease": "wobbly"}])", "wobbly"},
        {R"("base": "missing", "keys": [])", "missing"},
    };
    for (const auto& [clip, complaint] : cases) {
        const std::string json = R"({"states": [], "clips": [{"name": "a", )" + clip + "}]}";
        const auto names = testing::AllOf(testing::HasSubstr("puppet.json"), testing::HasSubstr(complaint));
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<DataError>(names));
    }
}

}  // namespace
}  // namespace engine
