/*
 * Steps coroutines on behalf of their components. Ended entries are only marked and stay until
 * Sweep, since the one being stopped may be running.
 */
#include "engine/scene/routine_list.h"

#include "engine/scene/fault.h"

namespace engine {

void RoutineList::Start(Component& owner, Routine routine, Kind kind) {
    // Each entry has its own allocation, because the step below may start more routines and make
    // the vector move.
    m_Entries.push_back(std::make_unique<Entry>(Entry{owner, std::move(routine), kind}));
    Step(*m_Entries.back());
}

void RoutineList::Stop(const Component& owner) {
    for (const auto& entry : m_Entries) {
        if (&entry->owner == &owner && entry->kind == Kind::Routine) entry->ended = true;
    }
}

void RoutineList::Resume() {
    // Routines started during this pass have had their first step already, so the count is taken
    // beforehand.
    for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i) Step(*m_Entries[i]);
}

void RoutineList::Sweep() {
    std::erase_if(m_Entries, [](const auto& entry) { return entry->ended || entry->owner.IsDestroyed(); });
}

void RoutineList::Step(Entry& entry) {
    if (entry.ended || entry.owner.IsDestroyed() || !entry.routine.IsOver()) return;
    entry.ended = true;
    Guarded(entry.owner, [&] { entry.routine.RethrowError(); });
}

}  // namespace engine
