/*
 * Builds stadiums, weathers, effects and shadows in a bare scene and checks their geometry and
 * what they would draw. Draw gathers the scene's objects into a list whose batches are the draw
 * calls, so an empty list means that nothing is visible. The fixture also turns every logged error
 * into a test failure.
 */
#include <algorithm>

#include "engine/core/data_file.h"
#include "engine/render/texture.h"
#include "match/pitch/shadow.h"
#include "match/scenery/pitch_geometry.h"
#include "match/scenery/scenery_templates.h"
#include "match/scenery/stadium.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

class SceneryTest : public EngineTest {
protected:
    SceneryTest() {
        SetLogSink([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
    }
    // The sink is global, so it's taken out again and doesn't report into later tests.
    ~SceneryTest() override { SetLogSink({}); }

    /// Draws the whole of the camera's rectangle.
    const DrawList& Draw() {
        // Shifting by the minimum puts the rectangle's corner at zero: with a minimum of (-640,
        // -360), that point lands on (0, 0). The returned list is reused and reset by the next
        // call.
        const Rect view = Shared<PitchGeometry>().cameraBounds;
        m_List.Reset(view.Size());
        DrawChildren(SceneRoot(), {m_List, Affine::Of(-view.min), Affine::Of(-view.min)});
        return m_List;
    }

private:
    DrawList m_List;
};

TEST_F(SceneryTest, EveryStadiumIsOneOpaqueGroundAndAFewDrawCallsOverIt) {
    for (const DataNode& entry : DataNode::LoadAsset("catalogue/stadiums.json").Items()) {
        SCOPED_TRACE(entry["m_ItemID"].Text());
        Object& root = SceneRoot().AddChild("Field");
        const StadiumScenery scenery = BuildStadium(root, entry["m_ItemID"].Text());
        // Crowd and nets are set moving first, so the limit on draw calls holds for the busiest
        // picture too.
        scenery.crowd->Cheer();
        scenery.nets[0]->Ripple();
        RunSeconds(0.5f);

        const auto batches = Draw().Batches();
        ASSERT_GE(batches.size(), 2);
        EXPECT_LE(batches.size(), 6);
        EXPECT_TRUE(batches[0].texture->opaque && batches[0].texture->transient);
        root.Destroy();
    }
}

TEST_F(SceneryTest, EveryWeatherAndEffectShowsSomethingAndEffectsEndBeforeTheyAreRemoved) {
    AddSceneryTemplates(Shared<Templates>());
    for (const DataNode& entry : DataNode::LoadAsset("catalogue/weathers.json").Items()) {
        EXPECT_TRUE(Shared<Templates>().Find(entry["m_Prefab"].Text()));
    }
    for (const auto& [name, build] : Shared<Templates>().All()) {
        SCOPED_TRACE(name);
        Object& object = Spawn(name);
        RunSeconds(0.1f);
        EXPECT_FALSE(Draw().Batches().empty());
        RunSeconds(name == "Effect/goal" ? 5 : 2);
        // Checked before the object is destroyed: an effect has to fade out by itself, while
        // weathers and the ice must still be there.
        EXPECT_EQ(Draw().Batches().empty(), !name.starts_with("Weather/") && name != "Ice");
        object.Destroy();
    }
}

TEST_F(SceneryTest, ThePostsStandOnTheBorderAndOnTheEndLinesBetweenTheCorners) {
    const auto& pitch = Shared<PitchGeometry>();
    const Vec2 endLine = Direction(pitch.corners[2] - pitch.corners[1]);
    for (const Vec2 offset : pitch.goalLine) {
        const Vec2 post = pitch.goalPositions[1] + offset, fromCorner = post - pitch.corners[1];
        // The cross product with a direction of length one is the distance from the end line: for
        // (0, 1) and a post at (0.3, 50) from the corner it gives -0.3, which passes.
        EXPECT_NEAR(endLine.x * fromCorner.y - endLine.y * fromCorner.x, 0, 0.5f);
        EXPECT_EQ(std::ranges::count(pitch.border, post), 1);
        // The other goal mirrors the offset in x only, so (4, 60) becomes (-4, 60).
        EXPECT_EQ(std::ranges::count(pitch.border, pitch.goalPositions[0] + offset * Vec2(-1, 1)), 1);
    }
}

TEST_F(SceneryTest, AShadowStaysLevelBeneathWhatCarriedItAndStaysPutOnceThatIsGone) {
    Object& ball = SceneRoot().AddChild("ball", {10, 40, 3});
    Object& shade = ball.AddChild("shadow", {5, 5, 5});
    shade.Add<Shadow>();
    RunFrames(1);
    // The shadow moves up to the root, which is why it can outlive the ball below; its own offset
    // of 5 is dropped.
    EXPECT_EQ(shade.Parent(), &SceneRoot());
    EXPECT_EQ(shade.position, Vec3(10, 0, 3));

    ball.position = {-20, 80, 5};
    // Turn and size are changed as well, to show that only x and z are followed.
    ball.rotation.z = 45;
    ball.scale = Vec3(2);
    RunFrames(1);
    EXPECT_EQ(shade.position, Vec3(-20, 0, 5));
    EXPECT_EQ(shade.rotation, Vec3(0));
    EXPECT_EQ(shade.scale, Vec3(1));

    ball.Destroy();
    RunFrames(2);
    EXPECT_EQ(shade.position, Vec3(-20, 0, 5));
}

}  // namespace
}  // namespace pelmora
