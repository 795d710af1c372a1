/*
 * Keeps the scene's tree. Activity and destruction are stored on each object and pushed down to
 * its children, so reading them needs no walk upwards, while world transforms are worked out
 * through the parents on each call. Destroying only marks objects and queues the topmost one; the
 * scene frees them later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), m_Parent(parent) {
    if (!parent) return;
    m_ActiveInScene = parent->m_ActiveInScene;
    m_Destroyed = parent->m_Destroyed;
}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, Vec3 childPosition) {
    Object& child = *m_Children.emplace_back(new Object(std::move(childName), this));
    child.position = childPosition;
    return child;
}

void Object::SetParent(Object& parent) {
    if (m_Destroyed) return;
    // Starting at the new parent itself rules out both this object and anything below it, which
    // would turn the tree into a loop.
    for (const Object* above = &parent; above; above = above->m_Parent) {
        if (above == this) throw std::logic_error("an object cannot be put under itself");
    }
    auto& siblings = m_Parent->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    parent.m_Children.push_back(std::move(self));
    m_Parent = &parent;
    if (parent.m_Destroyed) MarkDestroyed();
    UpdateActive();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Owner = this;
    Shared<Scene>().Enlist(attached);
    return attached;
}

Object* Object::FindObject(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : m_Children) {
        // Destroyed children are passed over, unless the search itself began in a destroyed tree.
        if (Object* found = child->m_Destroyed && !m_Destroyed ? nullptr : child->FindObject(wanted)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    m_Active = active;
    UpdateActive();
}

void Object::UpdateActive() {
    const bool active = m_Active && !m_Destroyed && (!m_Parent || m_Parent->m_ActiveInScene);
    // From above, children depend on this flag alone, so an unchanged one ends the walk.
    if (active == m_ActiveInScene) return;
    m_ActiveInScene = active;
    // By index: the hooks may add components and children.
    for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->UpdateRunning();
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->UpdateActive();
}

void Object::Destroy() {
    if (m_Destroyed || !m_Parent) return;
    // The whole subtree is marked before any OnDisable runs, so those hooks already see it as
    // destroyed.
    MarkDestroyed();
    Shared<Scene>().m_Destroyed.emplace_back(this);
    UpdateActive();
}

void Object::MarkDestroyed() {
    m_Destroyed = true;
    for (const auto& child : m_Children) child->MarkDestroyed();
}

void Object::DestroyAfter(float seconds) {
    // The call belongs to a component of this object, so it is dropped if the object goes first,
    // and the captured pointer still holds when it runs.
    Add<Component>().After(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Destroy();
}

Affine Object::LocalTransform() const {
    Vec2 seen(scale);
    // A tilt is drawn as a narrower shape: 60 degrees about y halves the width.
    if (rotation.y != 0) seen.x *= std::cos(Radians(rotation.y));
    if (rotation.x != 0) seen.y *= std::cos(Radians(rotation.x));
    return Affine::Of(position, rotation.z, seen);
}

Affine Object::WorldTransform() const {
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Object::WorldPosition() const {
    Vec3 world = position;
    for (const Object* above = m_Parent; above; above = above->m_Parent) {
        // Depth only adds up, untouched by scale or rotation: z 2 under a parent at z 3 gives 5.
        world = Vec3(above->LocalTransform()(world), world.z + above->position.z);
    }
    return world;
}

void Object::SetWorldPosition(Vec3 world) {
    position = Vec3(m_Parent->WorldTransform().Inverse()(world), world.z - m_Parent->WorldPosition().z);
}

}  // namespace engine
