/*
 * Sets the game's store code against a real database and server of the test's own. The services
 * come up first, as a member; Connect then points the shared settings at them and adds the player
 * store to the scene. Restart repeats only that second half, so the services run on through it.
 */
#pragma once

#include "backend/scene_parts.h"
#include "backend/store/db_control.h"
#include "support/local_services.h"
#include "support/saved_game_test.h"

namespace pelmora::test {

/// The saved records and the player store, with no screens, against services of the test's own.
class BackendTest : public SavedGameTest {
protected:
    explicit BackendTest(const std::string& serverSettings = LocalServices::kNoMessage) : m_Services(serverSettings) {
        Connect();
    }

    void Restart() {
        SavedGameTest::Restart();
        Connect();
    }

    template <class T>
    static T& Make() {
        return SceneRoot().AddChild("test").Add<T>();
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        // A frame runs before each check, so that work driven by the scene can advance from one
        // check to the next.
        return Eventually([&] {
            RunSeconds(kFrame);
            return condition();
        });
    }

    template <class T>
    T Finish(Task<T> task) {
        if (!RunUntil([&] { return task.IsOver(); })) throw std::logic_error("the task does not end");
        return task.Result();
    }

    Connection& Sql() { return m_Services.Sql(); }
    static PlayerData& Player() { return Shared<PlayerData>(); }
    static DataStorage& Storage() { return Shared<DataStorage>(); }

    LocalServices m_Services;

private:
    void Connect() {
        Shared<Settings>() = Settings(m_Services.SettingsFile());
        AddPlayerStore(SceneRoot());
        RunSeconds(kFrame);
    }
};

}  // namespace pelmora::test
