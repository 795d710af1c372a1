/*
 * Runs the frame in a fixed order: clock, services, tasks, physics, per-frame hooks with routines
 * between them, then destruction and a scene change. A new component is put on the uncreated,
 * unstarted and phase lists at once, and passes through OnCreate, OnEnable and OnFirstFrame before
 * a phase calls it. The lists hold plain pointers, so FreeDestroyed has to clear them before it
 * frees an object. Hooks may add components during a walk, which is why the walks go by index.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/fault.h"
#include "engine/scene/task.h"

namespace engine {
namespace {

/// A longer hitch slows the game instead of making it jump.
constexpr float kLongestFrame = 0.1f;

}  // namespace

FrameService::FrameService() {
    Shared<Scene>().m_Services.push_back(this);
}

FrameService::~FrameService() {
    std::erase(Shared<Scene>().m_Services, this);
}

Scene::Scene() : m_Root(new Object("scene", nullptr)), m_PersistentRoot(new Object("persistent", nullptr)) {
    SharedScope::BeforeEnd([] { Shared<Scene>().Clear(); });
}

Scene::~Scene() = default;

void Scene::Clear() {
    m_Root->DestroyChildren();
    m_PersistentRoot->DestroyChildren();
    FreeDestroyed();
}

void Scene::Load(std::string name) {
    if (!m_Scenes.Find(name)) throw std::logic_error("there is no scene named " + name);
    m_Requested = std::move(name);
}

void Scene::NotifyQuit() {
    ForEachComponent(*m_Root, &Component::OnQuit);
    ForEachComponent(*m_PersistentRoot, &Component::OnQuit);
}

void Scene::Tick(float realSeconds) {
    Clock& clock = Shared<Clock>();
    ++clock.frame;
    // A hitch of 0.25 seconds counts as 0.1, and at a scale of 0.5 the game then moves on by 0.05.
    clock.realDelta = std::min(realSeconds, kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realTime += clock.realDelta;
    clock.time += clock.delta;
    if (!clock.sceneryCovered) clock.sceneryTime += clock.delta;

    Shared<Input>().BeginFrame();
    // Services are walked by index here and below: one may come into being during the walk.
    for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->BeginFrame();
    Shared<Tasks>().Resume();
    StartPending();
    StepPhysics(clock.delta);
    RunPhase(Phase::Frame, &Component::OnFrame);
    m_Routines.Resume();
    // Components added by OnFrame or a routine get their first frame here, in time for this
    // frame's OnLateFrame.
    StartPending();
    RunPhase(Phase::LateFrame, &Component::OnLateFrame);
    RunPhase(Phase::Animate, &Component::OnAnimate);
    FreeDestroyed();
    LoadRequested();
    // Covers what a newly loaded scene has just built, before it is drawn.
    StartPending();
    for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->EndFrame();
}

void Scene::Build(Object& object, const Template& build) {
    ++m_BuildDepth;
    try {
        build(object);
    } catch (...) {
        // The depth must be restored on failure too, or no later component would get its OnCreate.
        --m_BuildDepth;
        object.Destroy();
        throw;
    }
    // Templates may build others inside them; OnCreate waits for the outermost one, so that it
    // finds the whole tree in place.
    if (--m_BuildDepth == 0) CreatePending();
}

void Scene::Enlist(Component& component) {
    m_Uncreated.push_back(&component);
    m_Unstarted.push_back(&component);
    for (auto& phase : m_Phases) phase.push_back(&component);
    if (m_BuildDepth == 0) CreatePending();
}

void Scene::CreatePending() {
    // The list is emptied first: a component added by one of these hooks is created by a nested
    // call, and none is created twice.
    for (Component* component : std::exchange(m_Uncreated, {})) {
        if (component->IsDestroyed()) continue;
        Guarded(*component, [&] { component->OnCreate(); });
        // Set only after OnCreate, so that enabling or activating the object inside that hook
        // cannot bring OnEnable forward.
        component->m_Created = true;
        component->UpdateRunning();
    }
}

void Scene::StartPending() {
    // A first-frame hook may wake a component that was passed over, so go round until nothing starts.
    for (bool again = true; std::exchange(again, false);) {
        for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
            Component& component = *m_Unstarted[i];
            if (!component.m_Running) continue;
            // Marked before the hook runs, so a hook that throws is not repeated.
            again = component.m_Started = true;
            Guarded(component, [&] { component.OnFirstFrame(); });
        }
        if (again) std::erase_if(m_Unstarted, [](const Component* component) { return component->m_Started; });
    }
}

void Scene::StepPhysics(float seconds) {
    // Time left over is carried to the next frame. If the step were 0.02, then 0.05 gathered would
    // run two steps, leave 0.01 and give a progress of 0.5.
    for (m_UnsteppedTime += seconds; m_UnsteppedTime >= kPhysicsStep; m_UnsteppedTime -= kPhysicsStep) {
        RunPhase(Phase::PhysicsStep, &Component::OnPhysicsStep);
        for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->StepPhysics();
    }
    const auto progress = static_cast<float>(m_UnsteppedTime / kPhysicsStep);
    for (std::size_t i = 0; i < m_Services.size(); ++i) m_Services[i]->FinishPhysics(progress);
}

void Scene::RunPhase(Phase phase, void (Component::*hook)()) {
    auto& components = m_Phases[static_cast<int>(phase)];
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // A component created during this walk may be running already, but is passed over until it
        // has had its first frame.
        if (component.m_Running && component.m_Started) Guarded(component, [&] { (component.*hook)(); });
    }
    const int bit = 1 << static_cast<int>(phase);
    // Taken off only after the walk, as erasing during it would shift the indices.
    std::erase_if(components, [bit](const Component* component) { return component->m_Unhooked & bit; });
}

void Scene::ForEachComponent(Object& object, void (Component::*hook)()) {
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (component.m_Created) Guarded(component, [&] { (component.*hook)(); });
    }
    for (std::size_t i = 0; i < object.m_Children.size(); ++i) ForEachComponent(*object.m_Children[i], hook);
}

void Scene::FreeDestroyed() {
    // An object under a destroyed parent goes with that parent. OnDestroy may destroy more, so the list may grow.
    const auto goesWithParent = [](const Handle<Object>& object) { return !object || object->m_Parent->m_Destroyed; };
    while (!m_Destroyed.empty()) {
        auto doomed = std::exchange(m_Destroyed, {});
        std::erase_if(doomed, goesWithParent);
        // OnDestroy runs for the whole batch before anything in it is freed, so these hooks can
        // still reach each other's objects.
        for (const auto& object : doomed) ForEachComponent(*object, &Component::OnDestroy);

        // Routines, tasks and lists refer to components directly, so all of them let go before the
        // objects are freed below.
        m_Routines.Sweep();
        Shared<Tasks>().Sweep();
        const auto isDestroyed = [](const Component* component) { return component->IsDestroyed(); };
        std::erase_if(m_Uncreated, isDestroyed);
        std::erase_if(m_Unstarted, isDestroyed);
        for (auto& phase : m_Phases) std::erase_if(phase, isDestroyed);
        for (const auto& object : doomed) {
            auto& siblings = object->m_Parent->m_Children;
            const auto place = std::ranges::find(siblings, object.Get(), &std::unique_ptr<Object>::get);
            // Held here so that the object leaves its parent's list first and is destroyed at the
            // end of this round.
            const auto freed = std::move(*place);
            siblings.erase(place);
        }
    }
    // Ended routines are cleared even in a frame that destroyed nothing.
    m_Routines.Sweep();
}

void Scene::LoadRequested() {
    if (!m_Requested) return;
    m_Root->DestroyChildren();
    FreeDestroyed();
    // Taken after the old scene's OnDestroy hooks, so a Load from one of them still replaces the
    // request. A Load made while the new scene is built waits for the next frame.
    m_Name = *std::exchange(m_Requested, std::nullopt);
    SetTimeScale(1);
    m_UnsteppedTime = 0;
    Guarded(*this, [&] { Build(*m_Root, *m_Scenes.Find(m_Name)); });
}

}  // namespace engine
