#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

/// A piece of behaviour on an object, added with Object::Add. Hooks run in creation order, and only while the
/// component is running. An override never calls the base's hook.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet there in the constructor: use OnCreate.
    Object& Owner() const { return *m_Owner; }
    /// Shows or hides the whole object.
    void SetActive(bool active) const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Enabled, on an object that is active in the scene and not destroyed.
    bool IsRunning() const { return m_Running; }
    bool IsDestroyed() const;

    /// Runs the routine up to its first wait now, and from then on until it ends or the object is destroyed.
    /// Routines and deferred calls go on while the object is inactive.
    void Run(Routine routine);
    void StopRoutines();

    /// Calls back after that much game time, unless the object is destroyed first.
    void After(float seconds, std::function<void()> call);
    template <class Self, class Result>
    void After(float seconds, Result (Self::*method)()) {
        After(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }

protected:
    /// Once the template that the component is part of has been built, whether it is active or not.
    virtual void OnCreate() {}
    /// Whenever the component starts or stops running; OnDisable also precedes OnDestroy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before any of the per-frame hooks and before the object is first drawn.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { Unhook(Phase::PhysicsStep); }
    virtual void OnFrame() { Unhook(Phase::Frame); }
    virtual void OnLateFrame() { Unhook(Phase::LateFrame); }
    virtual void OnAnimate() { Unhook(Phase::Animate); }
    /// The application is about to close; the scene is still whole.
    virtual void OnQuit() {}
    /// At the end of the frame in which the object was destroyed; handles to it still hold.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    enum class Phase { PhysicsStep, Frame, LateFrame, Animate, Count };

    /// A hook that is not overridden takes the component off that phase's list the first time it is called.
    void Unhook(Phase phase) { m_Unhooked |= 1 << static_cast<int>(phase); }
    void UpdateRunning();

    Object* m_Owner = nullptr;
    std::uint8_t m_Unhooked = 0;
    bool m_Enabled = true, m_Created = false, m_Started = false, m_Running = false;
};

}  // namespace engine
