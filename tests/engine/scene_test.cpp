/*
 * Drives components through a test scene and compares the order of what they note in a shared
 * trace with the expected order. Probe supplies a plain handler, game-time routines and an
 * asynchronous method, while Hooks notes its lifecycle calls. Each test starts work on such a
 * component, then advances frames or seconds, because waits, deferred calls and worker replies
 * progress only as the scene runs. The trace belongs to the fixture, so it can still be read once
 * the component is gone.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/callback.h"
#include "engine/scene/worker.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : m_Trace(trace) {}

    void Note(std::string what) { m_Trace.push_back(std::move(what)); }
    void CloseAndGoOn() {
        Owner().Destroy();
        Note("still here");
    }
    // Takes the text by value because it is used after a suspension, when a reference to the
    // caller's temporary would dangle.
    Routine Co_Note(float seconds, std::string what) {
        co_await Seconds(seconds);
        Note(what);
    }
    Routine Co_Both() {
        co_await Co_Note(0.5f, "inner");
        Note("outer");
    }
    Task<> Async_Note(Task<int> number) { Note(std::to_string(co_await number)); }

private:
    Trace& m_Trace;
};

class Hooks : public Probe {
    using Probe::Probe;

    // The test adds Hooks before the child, so "create" appears only if this hook waits until the
    // whole object is built.
    void OnCreate() override { Note(Owner().Children().empty() ? "create too early" : "create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

Task<int> SlowAnswer() {
    co_await Seconds(1);
    co_return 42;
}

// Belongs to no component, so it outlives the probe. The handle tells whether the probe still
// exists, and the trace is reached without it.
Task<> NoteIfThere(Handle<Probe> probe, Trace* trace) {
    const int answer = co_await SlowAnswer();
    trace->push_back(probe ? "there" : "gone " + std::to_string(answer));
}

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Shared<Scene>().Register("next", [](Object&) {});
    }

    Trace m_Trace;
};

TEST_F(SceneTest, HooksRunInTheOrderOfTheFrame) {
    Object& object = Instantiate(
        [&](Object& root) {
            root.Add<Hooks>(m_Trace);
            root.AddChild("child");
        },
        "hooks", SceneRoot());
    Shared<Scene>().Tick(0.03f);
    object.Destroy();
    RunFrames(2);
    EXPECT_THAT(m_Trace, ElementsAre("create", "first", "step", "frame", "late", "destroy"));
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObjectButIsNotCalledAgain) {
    const Handle probe = &Make<Probe>(m_Trace);
    const Callback<> close{*probe, &Probe::CloseAndGoOn};
    close();
    // Destroy has already marked the object, so this call adds nothing, although the handle stays
    // valid until the next frame.
    close();
    EXPECT_TRUE(probe);
    RunFrames(1);
    close();
    EXPECT_FALSE(probe);
    EXPECT_THAT(m_Trace, ElementsAre("still here"));
}

TEST_F(SceneTest, WhatBelongsToAComponentEndsWithItsScene) {
    auto& probe = Make<Probe>(m_Trace);
    Event<std::string> event;
    event.Subscribe({probe, &Probe::Note});
    probe.Run(probe.Co_Note(0.5f, "routine"));
    probe.After(0.5f, [&] { probe.Note("deferred"); });
    probe.Async_Note(SlowAnswer());
    NoteIfThere(&probe, &m_Trace);

    // SlowAnswer finishes even at time scale 0, so its wait does not follow game time. "gone 42"
    // is then the sole entry.
    SetTimeScale(0);
    LoadScene("next");
    RunSeconds(2);
    event.Raise("event");
    EXPECT_THAT(m_Trace, ElementsAre("gone 42"));
}

TEST_F(SceneTest, RoutinesWaitInGameTimeAndStopWithoutTheDeferredCalls) {
    auto& probe = Make<Probe>(m_Trace);
    probe.Run(probe.Co_Both());
    SetTimeScale(0.5f);
    // At half speed 0.5 game seconds take one real second, or 60 frames. The 60th frame brings
    // both "inner" and "outer".
    RunFrames(59);
    EXPECT_TRUE(m_Trace.empty());
    RunFrames(1);

    probe.Run(probe.Co_Note(0.1f, "stopped"));
    probe.After(0.1f, [&] { probe.Note("deferred"); });
    probe.StopRoutines();
    RunSeconds(1);
    EXPECT_THAT(m_Trace, ElementsAre("inner", "outer", "deferred"));
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCall) {
    auto& probe = Make<Probe>(m_Trace);
    // Using an empty handle faults, yet the call queued after it must still run.
    probe.After(0, [] { Handle<Probe>()->Note("never"); });
    probe.After(0, [&] { probe.Note("next"); });
    RunFrames(1);
    m_ExpectedFaults = 1;
    EXPECT_THAT(m_Trace, ElementsAre("next"));
}

TEST_F(SceneTest, AWorkersResultsAndFailuresComeBackInOrder) {
    auto& probe = Make<Probe>(m_Trace);
    Worker worker;
    for (int i = 0; i < 3; ++i) probe.Async_Note(worker.Run([i] { return i; }));
    const auto failing = Succeeds(worker.Run([] { throw std::runtime_error("down"); }));
    // Replies are delivered while frames run, so the loop alternates between yielding to the
    // worker thread and running a frame.
    while (Shared<Tasks>().IsWaitingForReply()) {
        std::this_thread::yield();
        RunFrames(1);
    }
    EXPECT_THAT(m_Trace, ElementsAre("0", "1", "2"));
    EXPECT_FALSE(failing.Result());
}

}  // namespace
}  // namespace engine
