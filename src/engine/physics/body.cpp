#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/units.h"

namespace engine {
namespace {

/// A write that moves the object by up to this many times its travel in the frame only trims its path.
constexpr float kLargestTrim = 1.5f;

}  // namespace

Body::Body(const BodySettings& settings) : Collider(settings.surface) {
    m_Body->SetEnabled(false);
    m_Body->SetType(b2_dynamicBody);
    m_Body->SetFixedRotation(true);
    m_Body->SetLinearDamping(settings.drag);
    b2CircleShape circle;
    circle.m_radius = settings.radius / kUnitsPerMetre;
    AddShape(circle, settings.mass / (kPi * circle.m_radius * circle.m_radius));
    m_Physics->m_Bodies.push_back(this);
}

Body::~Body() {
    if (m_Physics) std::erase(m_Physics->m_Bodies, this);
}

Vec2 Body::Velocity() const {
    return ToUnits(m_Body->GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    m_Body->SetLinearVelocity(ToMetres(velocity));
}

void Body::SetSimulated(bool simulated) {
    m_Simulated = simulated;
    UpdatePresence();
}

void Body::UpdatePresence() {
    const bool present = m_Simulated && IsRunning();
    if (present == m_Body->IsEnabled()) return;
    if (present) Teleport(Owner().WorldPosition());
    m_Body->SetEnabled(present);
}

void Body::Teleport(Vec2 position) {
    m_StepStart = m_StepEnd = m_Shown = position;
    m_FrameTravel = 0;
    m_Body->SetTransform(ToMetres(position), 0);
}

void Body::FollowObject() {
    if (!m_Body->IsEnabled()) return;
    const Vec2 position = Owner().WorldPosition();
    if (position == m_Shown) return;
    const Vec2 change = position - m_Shown;
    if (glm::length(change) > kLargestTrim * m_FrameTravel || Velocity() == Vec2(0)) return Teleport(position);

    // The body is up to a step ahead of its object. A clamp that put it back on the object every frame would
    // throw that lead away each time, and the body would crawl along the limit; so the whole step moves instead.
    m_StepStart += change;
    m_StepEnd += change;
    m_Shown = position;
    m_Body->SetTransform(ToMetres(m_StepEnd), 0);
}

void Body::RecordStep() {
    m_StepStart = m_StepEnd;
    // Converting a position that has not changed could round it off the exact spot where the game put it.
    if (m_Body->GetPosition() != ToMetres(m_StepEnd)) m_StepEnd = ToUnits(m_Body->GetPosition());
}

void Body::Show(float progress) {
    if (!m_Body->IsEnabled()) return;
    const Vec2 position = Lerp(m_StepStart, m_StepEnd, progress);
    m_FrameTravel = glm::distance(position, m_Shown);
    if (m_FrameTravel == 0) return;
    Object& object = Owner();
    object.position = Vec3(object.Parent()->WorldTransform().Inverse()(position), object.position.z);
    m_Shown = object.WorldPosition();
}

}  // namespace engine
