/*
 * Runs a Box2D world for the scene and answers queries about it, taking and returning world units
 * while the solver works in metres. A step brings the bodies up to date with their objects, steps
 * the world, lets the bodies record the result and only then raises the collision events that
 * Contacts gathered meanwhile. Casts and overlap queries hand the world a callback struct that
 * collects the answer, and LayerBit turns layer names into the filter bits that casts compare.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <limits>

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/units.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr float kShortestCast = 0.01f;

Collider& ColliderOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps user data as an integer.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

struct NearestHit final : b2RayCastCallback {
    std::uint16_t layerBit = 0;
    float length = 0;
    std::optional<RayHit> hit;

    // Box2D reports fixtures in no fixed order along the ray. Returning the fraction shortens the
    // ray to this hit, so a later report can only be as near or nearer, and the last one stored is
    // the nearest. A result of -1 skips the fixture and leaves the ray's length alone.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kIgnore = -1;
        if (fixture->GetFilterData().categoryBits != layerBit) return kIgnore;
        hit = RayHit{ToUnits(point), {normal.x, normal.y}, fraction * length};
        return fraction;
    }
};

struct CircleOverlaps final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity{b2Vec2(0, 0), b2Rot(0)};
    std::vector<Object*> objects;

    bool ReportFixture(b2Fixture* fixture) override {
        Object* object = &ColliderOf(*fixture).Owner();
        // An object with several colliders is listed once. The query compares only bounding boxes,
        // so the shapes themselves are tested here.
        if (std::ranges::find(objects, object) == objects.end() &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform())) {
            objects.push_back(object);
        }
        return true;
    }
};

}  // namespace

/// Keeps the step's new contacts until it is over: the world cannot be changed while it steps.
class Physics::Contacts final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2WorldManifold manifold{};
        contact->GetWorldManifold(&manifold);
        b2Fixture &first = *contact->GetFixtureA(), &second = *contact->GetFixtureB();
        const b2Vec2 approach = first.GetBody()->GetLinearVelocity() - second.GetBody()->GetLinearVelocity();
        m_Begun.push_back({&ColliderOf(first), &ColliderOf(second), ToUnits(manifold.points[0]),
                           std::abs(b2Dot(approach, manifold.normal)) * kUnitsPerMetre});
    }

    /// The colliders outlive this call whatever the handlers do, because objects are freed at the end of the frame.
    void Deliver() {
        for (const auto& [first, second, point, speed] : m_Begun) {
            first->onCollision.Raise({second->Owner(), point, speed});
            second->onCollision.Raise({first->Owner(), point, speed});
        }
        m_Begun.clear();
    }

private:
    struct Begun {
        Collider *first, *second;
        Vec2 point;
        float speed;
    };

    std::vector<Begun> m_Begun;
};

// The world keeps a plain pointer to the listener, so m_Contacts is declared before m_World and
// thus destroyed after it.
Physics::Physics() : m_Contacts(std::make_unique<Contacts>()), m_World(std::make_unique<b2World>(b2Vec2(0, 0))) {
    m_World->SetAllowSleeping(false);
    m_World->SetContactListener(m_Contacts.get());
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::LineCast(Vec2 from, Vec2 to, std::string_view layer) {
    NearestHit nearest;
    nearest.length = glm::distance(from, to);
    // Box2D asserts that a ray has some length. Returning before LayerBit also means that a
    // rejected cast registers no layer.
    if (!std::isfinite(nearest.length) || nearest.length < kShortestCast) return std::nullopt;
    nearest.layerBit = LayerBit(layer);
    m_World->RayCast(&nearest, ToMetres(from), ToMetres(to));
    return nearest.hit;
}

std::optional<RayHit> Physics::RayCast(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
    return LineCast(origin, origin + Direction(direction) * length, layer);
}

std::vector<Object*> Physics::Overlapping(Vec2 centre, float radius) {
    CircleOverlaps overlaps;
    overlaps.circle.m_p = ToMetres(centre);
    overlaps.circle.m_radius = radius / kUnitsPerMetre;
    m_World->QueryAABB(&overlaps, {ToMetres(centre - radius), ToMetres(centre + radius)});
    // A plain return would copy the vector, since it is a member of the local and not the local
    // itself.
    return std::move(overlaps.objects);
}

void Physics::StepPhysics() {
    if (m_Bodies.empty()) return;
    FollowObjects();
    m_World->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (Body* body : m_Bodies) body->RecordStep();
    // Handlers run once the world is unlocked and no loop is going over m_Bodies.
    m_Contacts->Deliver();
}

void Physics::FinishPhysics(float progress) {
    FollowObjects();
    for (Body* body : m_Bodies) body->Show(progress);
}

void Physics::FollowObjects() {
    for (Body* body : m_Bodies) body->FollowObject();
}

std::uint16_t Physics::LayerBit(std::string_view layer) {
    const auto index = std::ranges::find(m_Layers, layer) - m_Layers.begin();
    // A known name has an index from 0 to 15, so 16 means a seventeenth name, for which the filter
    // has no bit. The third name gets index 2 and bit 4. Asking for an unknown layer uses up a bit
    // too.
    if (index == std::numeric_limits<std::uint16_t>::digits) throw std::logic_error("too many physics layers");
    if (index == std::ssize(m_Layers)) m_Layers.emplace_back(layer);
    return static_cast<std::uint16_t>(1 << index);
}

}  // namespace engine
