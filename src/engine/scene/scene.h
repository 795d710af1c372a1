#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine_list.h"
#include "engine/scene/templates.h"

namespace engine {

/// A shared service that takes part in every frame for as long as it exists.
class FrameService {
public:
    FrameService();
    FrameService(const FrameService&) = delete;
    FrameService& operator=(const FrameService&) = delete;
    virtual ~FrameService();

    /// Before finished background work and every hook.
    virtual void BeginFrame() {}
    /// After the components' OnPhysicsStep, once for each fixed step.
    virtual void StepPhysics() {}
    /// After the frame's steps, if any; `progress` is how far the frame stands towards the next step, 0 to 1.
    virtual void FinishPhysics([[maybe_unused]] float progress) {}
    /// After destruction and a scene load, before drawing.
    virtual void EndFrame() {}
};

/// Owns the objects and runs the frame. Reached as Shared<Scene>().
class Scene {
public:
    Scene();
    ~Scene();

    Object& Root() { return *m_Root; }
    /// What hangs under this root lives through every scene change.
    Object& PersistentRoot() { return *m_PersistentRoot; }
    const std::string& Name() const { return m_Name; }

    void Register(std::string name, Template build) { m_Scenes.Add(std::move(name), std::move(build)); }
    /// Replaces the scene at the end of the frame; of several requests the last one holds.
    void Load(std::string name);
    bool IsLoading() const { return m_Requested.has_value(); }

    /// Asks the application to close after this frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }
    /// Runs every component's OnQuit.
    void NotifyQuit();

    /// One frame, up to but not including the drawing.
    void Tick(float realSeconds);

    void Build(Object& object, const Template& build);

private:
    friend class Component;
    friend class FrameService;
    friend class Object;

    using Phase = Component::Phase;

    void Enlist(Component& component);
    void CreatePending();
    void StartPending();
    void StepPhysics(float seconds);
    void RunPhase(Phase phase, void (Component::*hook)());
    void FreeDestroyed();
    void LoadRequested();
    void Clear();
    static void ForEachComponent(Object& object, void (Component::*hook)());

    std::unique_ptr<Object> m_Root, m_PersistentRoot;
    std::string m_Name;
    std::optional<std::string> m_Requested;
    Templates m_Scenes;
    RoutineList m_Routines;
    std::vector<FrameService*> m_Services;

    std::vector<Component*> m_Uncreated, m_Unstarted;
    std::array<std::vector<Component*>, static_cast<int>(Phase::Count)> m_Phases;
    std::vector<Handle<Object>> m_Destroyed;
    int m_BuildDepth = 0;
    double m_UnsteppedTime = 0;
    bool m_QuitRequested = false;
};

inline Object& SceneRoot() {
    return Shared<Scene>().Root();
}

inline void LoadScene(std::string name) {
    Shared<Scene>().Load(std::move(name));
}

}  // namespace engine
