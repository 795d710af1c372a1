#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/database/connection.h"
#include "support/child_process.h"
#include "support/sockets.h"
#include "support/temporary_folder.h"

namespace pelmora::test {

/// The path of a file of the repository.
std::string SourcePath(const std::string& relative);

/// One of the two servers. It keeps its port and its data from one start to the next.
class Service {
public:
    /// Returns once it answers. Does nothing while it runs.
    void Start();
    /// Asks it to end and waits; throws unless it ends in good order.
    void Stop();
    void Kill() { m_Process.reset(); }
    /// A paused service still takes connections but answers nothing.
    void Pause() { m_Process->Pause(); }
    void Resume();

    int Port() const { return m_Port.Number(); }
    int ProcessId() const { return m_Process->Id(); }

private:
    friend class LocalServices;

    ReservedPort m_Port;
    std::vector<std::string> m_Command;
    std::string m_LogFile;
    std::function<void()> m_AwaitAnswer;
    std::unique_ptr<ChildProcess> m_Process;
};

/// A private MariaDB and the real pelmora-server, on free ports and in a temporary folder. Both end with this object
/// or with the test process.
class LocalServices {
public:
    /// Keeps the message of the day from covering the menu.
    static constexpr const char* kNoMessage = R"({"messages": []})";

    /// `serverSettings` is JSON laid over server/settings.json.
    explicit LocalServices(const std::string& serverSettings = kNoMessage);

    Service& Database() { return m_Database; }
    Service& Server() { return m_Server; }

    /// For the game's --settings.
    std::string SettingsFile() const;
    /// Ends in "/".
    std::string WebRootUrl() const;
    std::string GameServerUrl() const;
    std::string MonitorUrl() const;
    /// The test's own account, which unlike the game's may also change the tables.
    const engine::DatabaseSettings& DatabaseSettings() const { return m_DatabaseSettings; }

    /// The test's own connection, on that account; it comes back with the database.
    engine::Connection& Sql();

private:
    std::string Setting(std::string_view name) const;
    void RunDatabaseScript(std::vector<std::string> arguments) const;

    TemporaryFolder m_Folder;
    Service m_Database, m_Server;
    engine::DatabaseSettings m_DatabaseSettings;
    std::unique_ptr<engine::Connection> m_Sql;
};

}  // namespace pelmora::test
