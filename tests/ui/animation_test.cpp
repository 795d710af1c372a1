/*
 * These tests run UI animations frame by frame through the fixture and check where each stands at
 * chosen moments. Most build the component by hand, run simulated time and compare scale, colour,
 * alpha or the active flag. Delays, entrances and a stopped clock are covered along with the end
 * values.
 */
#include "support/engine_test.h"
#include "ui/animation/base_script_anim.h"
#include "ui/animation/loops.h"
#include "ui/animation/scripted_effects.h"

namespace pelmora {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ScriptedAnimationsEndExactlyHaltWithTimeAndOutliveTheirTarget) {
    Make<BaseScriptAnim>();
    auto &grown = Make<Image>(), &lost = Make<Image>();
    grown.color = Color::Hex(0x336699);
    BaseScriptAnim::Grow(grown.Owner(), 0.5f);
    BaseScriptAnim::FadeImageFromTo(grown, 1, 0.3f, 0.5f);
    BaseScriptAnim::Shake(lost.Owner(), 0.5f);
    // Destroyed with its shake still pending, so the frames below run an animation without its
    // target.
    lost.Owner().Destroy();

    SetTimeScale(0);
    // One second is twice the animations' length, yet the scale stays at 0 because the clock
    // stands still.
    RunSeconds(1);
    EXPECT_EQ(grown.Owner().scale.x, 0);
    SetTimeScale(1);
    RunSeconds(0.55f);
    EXPECT_EQ(grown.Owner().scale, Vec3(1));
    EXPECT_EQ(grown.color, Color::Hex(0x336699, 0.3f));
}

TEST_F(AnimationTest, AFadeOutTakesElevenFramesAndThenDeactivates) {
    auto& fade = Make<AlphaAnim>();
    fade.m_CanvasGroup = fade.Owner().Add<Element>();
    fade.StartFadeOut(true);
    RunFrames(9);
    EXPECT_TRUE(fade.Owner().IsActive());
    RunFrames(1);
    EXPECT_FALSE(fade.Owner().IsActive());
    EXPECT_EQ(fade.m_CanvasGroup->alpha, 0);
}

TEST_F(AnimationTest, AnIdleLoopWaitsForItsEntranceAndSwingsAboutTheRestingSize) {
    auto& entrance = Make<UIAnimation>();
    entrance.AnimType = AnimationTypes::Grow;
    entrance.Speed = 2;
    auto& loop = entrance.Owner().Add<UIAnimationLoop>();
    RunFrames(13);
    EXPECT_EQ(loop.timer, 0);
    RunSeconds(kPi / 4 + 2 * kFrame);
    EXPECT_NEAR(entrance.Owner().scale.x, 1.1f, 0.001f);
}

TEST_F(AnimationTest, ATimedLoopStartsFromItsDelayEachTimeItIsShown) {
    auto& loop = Make<UiAnim_Loop_ScaleA>();
    RunSeconds(1.5f);
    EXPECT_NEAR(loop.m_Lerp, 0.5f, 0.03f);
    loop.SetActive(false);
    loop.SetActive(true);
    // The first showing spent the delay. The scale is still 1 after 0.9 s of the second, so the
    // delay was counted afresh.
    RunSeconds(0.9f);
    EXPECT_EQ(loop.Owner().scale, Vec3(1));
}

}  // namespace
}  // namespace pelmora
