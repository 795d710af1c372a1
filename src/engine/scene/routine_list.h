#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running routines and deferred calls of a scene.
class RoutineList {
public:
    enum class Kind { Routine, DeferredCall };

    void Start(Component& owner, Routine routine, Kind kind);
    /// Ends the owner's routines but not its deferred calls. A routine may stop itself.
    void Stop(const Component& owner);
    void Resume();
    /// Frees what has ended or whose object is destroyed. Never called from inside a routine.
    void Sweep();

private:
    struct Entry {
        Component& owner;
        Routine routine;
        Kind kind;
        bool ended = false;
    };

    static void Step(Entry& entry);

    std::vector<std::unique_ptr<Entry>> m_Entries;
};

}  // namespace engine
