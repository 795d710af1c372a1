#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A named node of the scene's tree, with a transform and components. Its parent owns it.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    /// Relative to the parent. z is drawing depth: the larger, the farther away.
    Vec3 position{0};
    /// z turns the object in the plane; x and y tip it away from the viewer.
    Vec3 rotation{0};
    Vec3 scale{1};
    /// Set on the roots of trees that something other than the camera draws.
    bool hiddenFromCamera = false;

    ~Object();

    Object& AddChild(std::string childName, Vec3 childPosition = Vec3(0));
    Object* Parent() const { return m_Parent; }
    /// Moves the object, with its local transform unchanged, to the end of the new parent's children.
    void SetParent(Object& parent);
    std::span<const std::unique_ptr<Object>> Children() const { return m_Children; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    /// The object's first component of that class, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Searches the object and all below it, depth first, inactive ones included. An empty name matches any object.
    template <class T>
    T* Find(std::string_view wanted = {}) const {
        if (T* found = wanted.empty() || name == wanted ? Get<T>() : nullptr) return found;
        for (const auto& child : m_Children) {
            if (T* found = child->m_Destroyed && !m_Destroyed ? nullptr : child->Find<T>(wanted)) return found;
        }
        return nullptr;
    }
    Object* FindObject(std::string_view wanted);

    /// The nearest component of that class on the object or above it.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->FindAbove<T>();
    }

    void SetActive(bool active);
    bool IsActive() const { return m_Active; }
    /// Active, with every parent active, and not destroyed.
    bool IsActiveInScene() const { return m_ActiveInScene; }

    /// From now on the object and its children get no hook, routine, callback or tap and are not drawn. They are
    /// freed at the end of the frame, so a handler may destroy its own screen and carry on.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDestroyed() const { return m_Destroyed; }

    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);

private:
    friend class Scene;

    Object(std::string objectName, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    void UpdateActive();
    void MarkDestroyed();

    Object* m_Parent;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<Object>> m_Children;
    bool m_Active = true, m_ActiveInScene = true, m_Destroyed = false;
};

}  // namespace engine
