/*
 * Builds Box2D bodies and fixtures for colliders. The base class owns one body and gives each
 * shape its surface's properties; static colliders rebuild their shapes from the object's world
 * transform whenever they are placed.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/physics/units.h"

namespace engine {
namespace {

/// Slower than this, in units a second, things come to rest against each other instead of bouncing.
constexpr float kSlowestBounce = 10;

}  // namespace

// The default definition is a static body at the origin, so static shapes can be given in world
// coordinates.
Collider::Collider(Surface surface) : m_Surface(std::move(surface)) {
    const b2BodyDef definition;
    m_Body = m_Physics->m_World->CreateBody(&definition);
}

Collider::~Collider() {
    // The body belongs to the world, so there is nothing to destroy once the physics is gone.
    if (m_Physics) m_Physics->m_World->DestroyBody(m_Body);
}

// Box2D copies the shape, so callers may pass a local one.
void Collider::AddShape(const b2Shape& shape, float density) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = density;
    fixture.friction = 0;
    fixture.restitution = m_Surface.bounciness;
    fixture.restitutionThreshold = kSlowestBounce / kUnitsPerMetre;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture.filter.categoryBits = m_Physics->LayerBit(m_Surface.layer);
    // Clears one bit per ignored layer: bit 4 turns the mask 0xFFFF into 0xFFFB.
    for (const std::string& layer : m_Surface.ignores) fixture.filter.maskBits &= ~m_Physics->LayerBit(layer);
    m_Body->CreateFixture(&fixture);
}

void Collider::RemoveShapes() {
    while (b2Fixture* fixture = m_Body->GetFixtureList()) m_Body->DestroyFixture(fixture);
}

void StaticCollider::Place() {
    // Placing happens on enabling and again on the first frame, and would otherwise double the
    // shapes.
    RemoveShapes();
    AddShapes(Owner().WorldTransform());
}

EdgeCollider::EdgeCollider(std::vector<Vec2> points, Ends ends, Surface surface)
    : StaticCollider(std::move(surface)), m_Points(std::move(points)) {
    // Three joined points become four, which gives three edges.
    if (ends == Ends::Joined && !m_Points.empty()) m_Points.push_back(m_Points.front());
}

void EdgeCollider::AddShapes(const Affine& toWorld) {
    // Single edges, because the solver's own chains are solid from one side only.
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        // Repeated points would make an edge of no length.
        if (m_Points[i - 1] == m_Points[i]) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(ToMetres(toWorld(m_Points[i - 1])), ToMetres(toWorld(m_Points[i])));
        AddShape(edge);
    }
}

CircleCollider::CircleCollider(float radius, Surface surface) : StaticCollider(std::move(surface)), m_Radius(radius) {}

void CircleCollider::AddShapes(const Affine& toWorld) {
    b2CircleShape circle;
    // Only the origin of the transform is used, so scaling the object leaves the radius unchanged.
    circle.m_p = ToMetres(toWorld.origin);
    circle.m_radius = m_Radius / kUnitsPerMetre;
    AddShape(circle);
}

}  // namespace engine
