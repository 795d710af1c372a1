/*
 * Forwards a component's requests to its object and to the shared scene's routine list, and
 * derives the running flag from three inputs: created, enabled and active in the scene.
 */
#include "engine/scene/component.h"

#include "engine/scene/fault.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetActive(bool active) const {
    m_Owner->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    UpdateRunning();
}

bool Component::IsDestroyed() const {
    return m_Owner->IsDestroyed();
}

void Component::Run(Routine routine) {
    Shared<Scene>().m_Routines.Start(*this, std::move(routine), RoutineList::Kind::Routine);
}

void Component::StopRoutines() {
    Shared<Scene>().m_Routines.Stop(*this);
}

void Component::After(float seconds, std::function<void()> call) {
    Shared<Scene>().m_Routines.Start(*this, CallAfter(seconds, std::move(call)), RoutineList::Kind::DeferredCall);
}

// The flag is stored before the hook is called, so an OnEnable that calls SetEnabled(false) comes
// back here, sees a change from true to false and gets its OnDisable.
void Component::UpdateRunning() {
    const bool running = m_Created && m_Enabled && m_Owner->IsActiveInScene();
    if (running == m_Running) return;
    m_Running = running;
    Guarded(*this, [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
