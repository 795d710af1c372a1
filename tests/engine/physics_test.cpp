/*
 * Drives bodies and colliders through whole frames of the scene and compares positions and
 * velocities with values worked out by hand. It covers free flight, drag, bounces, casts,
 * overlaps, layers, collision handlers, and positions written from outside the simulation. The
 * fixture's helpers build bodies and a walled square, and the last test sets up two worlds of its
 * own to compare their ends.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kBallRadius = 12;

// Stands as the owner of a subscription and keeps the tags that its handler saw.
struct Witness : Component {
    std::vector<std::string> tags;
};

class PhysicsTest : public EngineTest {
protected:
    static Body& MakeBody(Vec2 position, Vec2 velocity, const BodySettings& settings = {.radius = kBallRadius}) {
        Body& body = SceneRoot().AddChild("body", Vec3(position, 0)).Add<Body>(settings);
        body.SetVelocity(velocity);
        return body;
    }

    /// The walls of a square with sides at +-400.
    static EdgeCollider& MakeBox(float bounciness) {
        const std::vector<Vec2> corners{{-400, -400}, {400, -400}, {400, 400}, {-400, 400}};
        return Make<EdgeCollider>(corners, EdgeCollider::Ends::Joined,
                                  Surface{.layer = "wall", .bounciness = bounciness});
    }

    static Vec2 At(const Component& component) { return component.Owner().position; }
};

TEST_F(PhysicsTest, AShotGoesAsFarAsItsSpeedAndDragSay) {
    Body& free = MakeBody({0, 0}, {1500, 0});
    Body& dragged = MakeBody({0, 100}, {1500, 0}, {.drag = 2});
    RunSeconds(0.5f);
    // The position shown lags one physics step behind the time that has passed, hence the shorter
    // flight.
    EXPECT_NEAR(At(free).x, 1500 * (0.5f - kPhysicsStep), 1);
    RunSeconds(5);
    // Speed that fades in proportion to itself covers speed over drag in all, here 1500 / 2 = 750.
    // After 5.5 s practically nothing of it is left to go.
    EXPECT_NEAR(At(dragged).x, 1500 / 2.f, 1);
}

TEST_F(PhysicsTest, NoShotLeavesTheWalls) {
    MakeBox(1);
    Body& ball = MakeBody({0, 0}, {0, 0});
    for (int degrees = 0; degrees < 360; degrees += 15) {
        ball.SetVelocity(Affine::Of({0, 0}, static_cast<float>(degrees))({4000, 0}));
        // At 60 frames a second the ball covers about 67 a frame, far more than its width of 24,
        // so a plain test for overlap could miss the wall.
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            // The ball touches the wall with its centre at 388. Up to 394 is let pass, half a
            // radius of overlap.
            ASSERT_LT(std::max(std::abs(At(ball).x), std::abs(At(ball).y)), 400 - kBallRadius / 2) << degrees;
        }
    }
}

TEST_F(PhysicsTest, WallsBounceFromBothSides) {
    MakeBox(0.5f);
    Body& inside = MakeBody({370, 0}, {80, 0});
    // Touches the outer face at 412 after about 0.19 s and returns with half its speed. The inner
    // ball needs 18 / 80, or about 0.23 s, so both have bounced by 0.5 s.
    Body& outside = MakeBody({600, 100}, {-1000, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(inside.Velocity().x, -40, 1);
    EXPECT_NEAR(outside.Velocity().x, 500, 1);
}

TEST_F(PhysicsTest, CastsMeetTheNearestColliderOfTheirLayerOnly) {
    MakeBox(0);
    // Lies in the way of the casts from the origin but not on the "wall" layer, so they must pass
    // it.
    MakeBody({100, 0}, {0, 0});
    Physics& physics = Shared<Physics>();

    const auto outwards = physics.LineCast({0, 0}, {900, 0}, "wall");
    ASSERT_TRUE(outwards);
    EXPECT_NEAR(outwards->point.x, 400, 0.01f);
    EXPECT_EQ(outwards->normal, Vec2(-1, 0));

    // The direction has a length of 3, yet the distance comes back in world units: 500 - 400 =
    // 100.
    const auto inwards = physics.RayCast({500, 0}, {-3, 0}, 2000, "wall");
    ASSERT_TRUE(inwards);
    EXPECT_NEAR(inwards->distance, 100, 0.01f);
    EXPECT_EQ(inwards->normal, Vec2(1, 0));

    EXPECT_FALSE(physics.RayCast({0, 0}, {1, 0}, 399, "wall"));
    EXPECT_FALSE(physics.RayCast({0, 0}, {0, 0}, 900, "wall"));
    EXPECT_FALSE(physics.LineCast({0, 0}, {900, 0}, "unused"));
}

TEST_F(PhysicsTest, StaticCollidersStandWhereTheirObjectWasPutAndGoWithIt) {
    Object& goal = SceneRoot().AddChild("goal");
    Object& post = goal.AddChild("post", {50, 0, 0});
    post.Add<CircleCollider>(10);
    goal.position.x = -300;
    // Mirrored and moved after the collider was added: the post now stands at -300 - 50 = -350.
    goal.scale.x = -1;
    RunFrames(1);
    EXPECT_THAT(Shared<Physics>().Overlapping({-350, 14}, 5), testing::ElementsAre(&post));
    // Off by 12 on both axes, which is 17 from the centre and more than the radii's 10 + 5. Only a
    // test of bounding boxes would report it.
    EXPECT_THAT(Shared<Physics>().Overlapping({-338, 12}, 5), testing::IsEmpty());
    goal.Destroy();
    EXPECT_THAT(Shared<Physics>().Overlapping({-350, 0}, 5), testing::IsEmpty());
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    // Only the ball names the other's layer, and that is enough for both to ignore each other.
    Body& ball = MakeBody({-100, 0}, {400, 0}, {.surface = {.layer = "ball", .ignores = {"runner"}}});
    Body& standing = MakeBody({0, 0}, {0, 0}, {.surface = {.layer = "runner"}});
    RunSeconds(1);
    EXPECT_EQ(ball.Velocity(), Vec2(400, 0));
    EXPECT_EQ(At(standing), Vec2(0, 0));

    MakeBody({0, -100}, {0, 400}, {.mass = 3, .surface = {.layer = "runner"}});
    RunSeconds(1);
    // Bodies of one layer do collide: with no bounce and a standing mass of 1, the common speed is
    // 3 * 400 / (3 + 1) = 300.
    EXPECT_NEAR(standing.Velocity().y, 300, 1);
}

TEST_F(PhysicsTest, ACollisionIsToldOnceAndItsHandlerMayChangeTheWorld) {
    Collider& wall = MakeBox(1);
    auto& witness = wall.Owner().Add<Witness>();
    MakeBody({300, 0}, {1500, 0}).Owner().tag = "Ball";
    // Destroys the body that hit and adds another from inside the collision, so the simulation
    // must bear both while it is reporting.
    wall.onCollision.Subscribe({witness, [&](const Collision& collision) {
                                    witness.tags.push_back(collision.other.tag);
                                    EXPECT_NEAR(collision.speed, 1500, 1);
                                    collision.other.Destroy();
                                    MakeBody({0, 0}, {0, 0});
                                }});
    RunSeconds(2);
    EXPECT_THAT(witness.tags, testing::ElementsAre("Ball"));
}

TEST_F(PhysicsTest, WritingThePositionTeleportsExactly) {
    MakeBox(0);
    Body& body = MakeBody({0, 0}, {300, 0});
    RunFrames(7);
    const Vec3 spot(1234.567f, -0.1f, 9);
    // Written between frames while the body was moving. It must be taken over as it stands, z
    // included, and not blended with the old place, as the exact comparison shows.
    body.Owner().position = spot;
    body.SetVelocity({0, 0});
    RunFrames(7);
    EXPECT_EQ(body.Owner().position, spot);
}

TEST_F(PhysicsTest, ABodyOutOfTheSimulationIsLeftAloneAndRejoinsWhereItWasPut) {
    Body& held = MakeBody({0, 0}, {100, 0});
    Body& passing = MakeBody({-100, 0}, {400, 0});
    held.SetSimulated(false);
    RunSeconds(1);
    EXPECT_EQ(At(held), Vec2(0, 0));
    EXPECT_EQ(passing.Velocity(), Vec2(400, 0));

    held.SetSimulated(true);
    // The velocity set before the pause is kept, so after a second the body is 100 further along x
    // from the place it was put.
    held.Owner().position = {0, 500, 0};
    RunSeconds(1);
    EXPECT_NEAR(At(held).x, 100, 100 * kPhysicsStep + 0.01f);
    EXPECT_NEAR(At(held).y, 500, 0.01f);
}

TEST_F(PhysicsTest, MotionIsEvenAtAnyFrameRateEvenAlongAClamp) {
    for (const float rate : {30.f, 60.f, 120.f, 144.f}) {
        Body& body = MakeBody({0, 0}, {300, 200});
        Vec3& position = body.Owner().position;
        for (int frame = 0; frame < 100; ++frame) {
            const float before = position.y;
            Shared<Scene>().Tick(1 / rate);
            // Writes the position back each frame, with x clamped and z derived from y, as game
            // code might. Such a write must not upset the motion in y, which stays at 200 / rate a
            // frame.
            position = {std::min(position.x, 50.f), position.y, position.y};
            if (frame < 6) continue;
            ASSERT_NEAR(position.y - before, 200 / rate, 0.01f) << rate << " frames a second, frame " << frame;
        }
        body.Owner().Destroy();
    }
}

TEST(PhysicsReplay, TheSameStartGivesTheSameEnd) {
    const auto play = [] {
        // Gives each run shared objects of its own, so nothing of the first run's scene or physics
        // reaches the second.
        const SharedScope scope;
        std::vector<Object*> balls;
        const std::vector<Vec2> corners{{-200, -100}, {200, -100}, {0, 200}};
        SceneRoot().AddChild("walls").Add<EdgeCollider>(corners, EdgeCollider::Ends::Joined);
        for (const float x : {-60.f, -20.f, 20.f, 60.f}) {
            balls.push_back(&SceneRoot().AddChild("ball", {x, 0, 0}));
            balls.back()->Add<Body>(BodySettings{.radius = 15, .surface = {.bounciness = 1}}).SetVelocity({900, 7 * x});
        }
        for (int frame = 0; frame < 600; ++frame) Shared<Scene>().Tick(1 / 60.f);
        // Copies the positions out while the objects still exist. They are compared exactly, so
        // any dependence on addresses or leftover state would show.
        return std::vector{balls[0]->position, balls[1]->position, balls[2]->position, balls[3]->position};
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace engine
