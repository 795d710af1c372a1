/*
 * Exercises components one by one in a small scene and checks their state after simulated time or
 * single frames. Time adds up within a test, so each expectation depends on the waits before it.
 * Where a component destroys or creates objects, handles show the outcome, since they turn false
 * once their object is gone.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "leftovers/gameplay.h"
#include "leftovers/motion.h"
#include "leftovers/panels.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using SpareComponentTest = EngineTest;

TEST_F(SpareComponentTest, MotionsFollowTheGameClock) {
    const Object &rocked = Make<UIAnimation_Shake_A>().Owner(), &swollen = Make<UIAnimation_Shake_B>().Owner(),
                 &spun = Make<UIAnimation_Spin>().Owner();
    // Depth goes by the height in the world, also under a parent that has moved.
    Object& carrier = SceneRoot().AddChild("carrier", {0, 30, 0});
    Object& walker = carrier.AddChild("walker");
    walker.Add<ZDepthUpdate>().ZOffset = 0.5f;
    // The waits add up to 0.15, 0.5 and 1 second. The rocking fits 10 * sin(10t) and the size 1 +
    // 0.1 * sin(10t), so at 0.15 they give 9.975 and 1.0997; the spin is 10 degrees a second.
    const struct {
        float wait, rock, size, spin, height;
    } moments[] = {
        {0.15f, 9.975f, 1.0997f, 1.5f, -4}, {0.35f, -9.589f, 0.9041f, 5, 12}, {0.5f, -5.44f, 0.9456f, 10, 0}};
    for (const auto& [wait, rock, size, spin, height] : moments) {
        walker.position.y = height;
        RunSeconds(wait);
        EXPECT_NEAR(rocked.rotation.z, rock, 0.01f);
        EXPECT_NEAR(swollen.scale.y, size, 0.001f);
        EXPECT_NEAR(spun.rotation.z, spin, 0.01f);
        // At the first moment this is 30 - 4 + 0.5 = 26.5.
        EXPECT_FLOAT_EQ(walker.WorldPosition().z, 30 + height + 0.5f);
    }
}

TEST_F(SpareComponentTest, TheSpeedGoesRoundItsThreeStepsAndLeavesAnyOtherAlone) {
    auto& control = Make<GameSpeedControl>();
    // The last two pairs are speeds outside the cycle, which must come back unchanged.
    for (const auto& [before, after] : {std::pair(1.f, 1.5f), {1.5f, 2.f}, {2.f, 1.f}, {3.f, 3.f}, {0.f, 0.f}}) {
        control.m_Speed = before;
        control.ToggleSpeed();
        EXPECT_EQ(control.m_Speed, after) << before;
    }
}

TEST_F(SpareComponentTest, AnEntranceWaitsOutItsDelayAndArrivesExactly) {
    auto& entrance = Make<UIAnim_Start>();
    // The reference follows the live position. The place is set before any frame runs, because the
    // entrance takes it as its destination.
    const Vec3& place = entrance.Owner().position = {0.1f, 7, 0};
    entrance.m_StartOffset = {300, 0, 0};
    entrance.m_Delay = 0.5f;
    RunSeconds(0.45f);
    EXPECT_FLOAT_EQ(place.x, 300.1f);
    RunSeconds(0.15f);
    EXPECT_THAT(place.x, testing::AllOf(testing::Gt(1), testing::Lt(200)));
    RunSeconds(0.25f);
    // Compared exactly: in floats, 300.1 less 300 does not give 0.1 back, so the destination has
    // to be remembered, not recomputed from the offset.
    EXPECT_EQ(place, Vec3(0.1f, 7, 0));
}

TEST_F(SpareComponentTest, AFadeOutEndsBlackEvenWhenItCutsIntoAFadeIn) {
    auto& fade = Make<FadeControl>();
    auto& cover = Make<Image>();
    fade.m_FadeImage = cover;
    // A fade-in runs at the start without being asked for, and switches the cover off when done.
    RunSeconds(1.1f);
    EXPECT_FALSE(cover.Owner().IsActive());
    fade.StartFadeIn();
    RunSeconds(0.25f);
    // A quarter of a second takes a quarter off the alpha, so a whole fade lasts one second.
    EXPECT_NEAR(cover.color.a, 0.75f, 0.02f);
    fade.StartFadeOut();
    RunSeconds(1.1f);
    EXPECT_TRUE(cover.Owner().IsActive());
    EXPECT_EQ(cover.color, Color::Grey(0));
}

TEST_F(SpareComponentTest, ALifeBarIsMadeOnTheCanvasAndNeverFallsBelowEmpty) {
    auto& bars = Make<LifeBarsUI>();
    bars.MainCanvas = Make<Element>();
    // The prefab is a function that builds the bar, and it must set Bar, which is read below.
    bars.LifeBarPrefab = {[](Object& root) { root.Add<LifeBar>().Bar = root.Add<Image>(); }};
    LifeBar& bar = *bars.AddLifeBar(0);
    EXPECT_EQ(bar.Owner().Parent(), &bars.MainCanvas->Owner());
    // An amount of -2 must show as an empty bar, not as a negative fill.
    for (const auto& [amount, fill] : {std::pair(0.4f, 0.4f), std::pair(-2.f, 0.f)}) {
        bar.Amount = amount;
        RunFrames(1);
        EXPECT_EQ(bar.Bar->fillAmount, fill);
    }
}

TEST_F(SpareComponentTest, ABombTakesOnlyTheBarriersInItsReach) {
    struct Neighbour {
        const char* tag;
        float distance;
        bool survives;
        Handle<Object> object = nullptr;
    } neighbours[] = {{"Barrier", 3, false}, {"Barrier", 4.5f, false}, {"Barrier", 8, true}, {"NPC", 2, true}};
    // Bound by reference, so the handles stored here are still in the array for the check after
    // the explosion.
    for (auto& [tag, distance, survives, object] : neighbours) {
        object = SceneRoot().AddChild("neighbour", {50 + distance, 0, 0});
        object->tag = tag;
        object->Add<CircleCollider>(1);
    }
    // The bomb looks its particle up by name, so the template is registered before the fuse runs
    // out.
    Shared<Templates>().Add("Blast", [](Object&) {});
    const Handle<Bomb> bomb = SceneRoot().AddChild("bomb", {50, 0, 0}).Add<Bomb>();
    bomb->m_ExplodeParticle = "Blast";

    // The bomb must still live at 2.9 seconds, as it is used next. Had carrying restarted the
    // fuse, it would also outlast the 3.1 seconds checked below.
    RunSeconds(2.9f);
    bomb->StartCarry();  // must not wind a burning fuse back
    RunSeconds(0.2f);
    EXPECT_FALSE(bomb);
    for (const auto& [tag, distance, survives, object] : neighbours) {
        EXPECT_EQ(static_cast<bool>(object), survives) << tag << " at " << distance;
    }
    const Handle<Object> blast = SceneRoot().FindObject("Blast");
    EXPECT_EQ(blast->position.x, 50);
    // The blast appears where the bomb was and clears itself away within these four seconds.
    RunSeconds(4);
    EXPECT_FALSE(blast);
}

TEST_F(SpareComponentTest, TheTouchReaderSteersByOneFingerOrTheMouse) {
    const auto& touch = Make<TouchControl>();
    // Each step changes one pointer and keeps the others as they were. A push counts from where
    // the touch began, and 80 units are a full one: 40 give 0.5, and 400 are cut to 1.
    const struct {
        const char* what;
        Input::PointerChange change;
        bool touching, tapped;
        Vec2 direction;
    } steps[] = {
        {"a finger lands", {0, {400, 400}, true}, true, true, {0, 0}},
        {"half a push", {0, {440, 400}, true}, true, false, {0.5f, 0}},
        {"past a full push", {0, {400, 800}, true}, true, false, {0, 1}},
        {"a second finger", {1, {900, 100}, true}, false, false, {0, 0}},
        {"the first lifts", {0, {400, 800}, false}, true, true, {0, 0}},
        {"the finger wins over the mouse", {kMousePointer, {100, 100}, true}, true, false, {0, 0}},
        {"the mouse alone", {1, {900, 100}, false}, true, false, {-1, 0}},
        {"nothing held", {kMousePointer, {100, 100}, false}, false, false, {0, 0}},
    };
    for (const auto& [what, change, touching, tapped, direction] : steps) {
        SCOPED_TRACE(what);
        // Reported before the frame begins, so that the component sees the change in the very next
        // update.
        Shared<Input>().Report(change);
        Shared<Input>().BeginFrame();
        RunFrames(1);
        EXPECT_EQ(touch.IsTouching(), touching);
        EXPECT_EQ(touch.m_Tabed, tapped);
        EXPECT_LT(glm::distance(Vec2(touch.InputDirection()), direction), 0.01f);
    }
}

}  // namespace
}  // namespace pelmora
