/*
 * Prepares a temporary folder, then starts a database and a game server on reserved ports and
 * hands out their settings. Each Service holds a command, a log file and a function that waits for
 * an answer, all filled in by LocalServices. Start runs the command and then that function, and
 * Stop drops the process so that Start can run the same command again. Failures are thrown with
 * the log's text in the message.
 */
#include "support/local_services.h"

#include <csignal>
#include <fstream>

#include "engine/core/data_file.h"

namespace pelmora::test {
namespace {

constexpr const char* kDatabaseScript = PELMORA_SOURCE_DIR "/tools/scripts/database.sh";
constexpr const char* kServerSettings = PELMORA_SOURCE_DIR "/server/settings.json";

[[noreturn]] void Fail(const std::string& problem, const std::string& logFile) {
    throw std::runtime_error(problem + ":\n" + FileText(logFile));
}

}  // namespace

std::string SourcePath(const std::string& relative) {
    return PELMORA_SOURCE_DIR "/" + relative;
}

void Service::Start() {
    if (m_Process) return;
    m_Process = std::make_unique<ChildProcess>(m_Command, m_LogFile);
    m_AwaitAnswer();
}

void Service::Stop() {
    if (!m_Process) return;
    m_Process->Signal(SIGTERM);
    // A paused process acts on SIGTERM only once it is continued, so without this Stop would time
    // out on it.
    Resume();
    // Wait is reached only after the process has ended, so a process that ignores the signal
    // cannot block here.
    const bool endedWell = Eventually([this] { return !m_Process->IsRunning(); }) && m_Process->Wait() == 0;
    // Comes before the throw, so that a failed stop still leaves no process behind.
    Kill();
    if (!endedWell) Fail("a service did not end in good order", m_LogFile);
}

void Service::Resume() {
    m_Process->Signal(SIGCONT);
}

LocalServices::LocalServices(const std::string& serverSettings) {
    const std::string folder = m_Folder.Path();
    const std::string databasePort = std::to_string(m_Database.Port());
    const std::string serverPort = std::to_string(m_Server.Port());
    // The script has to run before owner.json is loaded from the folder on the next line.
    RunDatabaseScript({"prepare", folder, databasePort, serverPort});
    m_DatabaseSettings.Overlay(engine::DataNode::Load(folder + "/owner.json")["database"]);
    m_Sql = std::make_unique<engine::Connection>(m_DatabaseSettings);

    m_Database.m_Command = {kDatabaseScript, "run", folder, databasePort};
    m_Database.m_LogFile = folder + "/database.log";
    // The process id is read at each call, because every start makes a new process.
    m_Database.m_AwaitAnswer = [this, folder] {
        RunDatabaseScript({"await", folder, std::to_string(m_Database.ProcessId())});
    };

    const std::string ownSettings = folder + "/server.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts.
    std::ofstream(ownSettings) << serverSettings;
    m_Server.m_Command = {PELMORA_SERVER_PROGRAM, "--port",       serverPort, "--settings",
                          kServerSettings,        SettingsFile(), ownSettings};
    m_Server.m_LogFile = folder + "/server.log";
    m_Server.m_AwaitAnswer = [this] {
        ChildProcess& process = *m_Server.m_Process;
        // Ends the wait early if the process dies; the second check then tells that case from a
        // real start.
        if (!Eventually([&] { return m_Server.m_Port.HasListener() || !process.IsRunning(); }) ||
            !process.IsRunning()) {
            Fail("the server did not start", m_Server.m_LogFile);
        }
    };

    m_Database.Start();
    m_Server.Start();
}

std::string LocalServices::SettingsFile() const {
    return m_Folder.Path() + "/settings.json";
}

std::string LocalServices::WebRootUrl() const {
    return Setting("webRootUrl");
}

std::string LocalServices::GameServerUrl() const {
    return Setting("gameServerUrl");
}

std::string LocalServices::MonitorUrl() const {
    return Setting("monitorUrl");
}

engine::Connection& LocalServices::Sql() {
    m_Sql->CloseIfDropped();
    return *m_Sql;
}

std::string LocalServices::Setting(std::string_view name) const {
    return engine::DataNode::Load(SettingsFile())[name].Text();
}

void LocalServices::RunDatabaseScript(std::vector<std::string> arguments) const {
    const std::string log = m_Folder.Path() + "/database.log";
    // With the script's path in front, the subcommand moves to index 1, which the failure message
    // below uses: "prepare" gives "database.sh prepare failed".
    arguments.insert(arguments.begin(), kDatabaseScript);
    if (ChildProcess(arguments, log).Wait() != 0) Fail("database.sh " + arguments[1] + " failed", log);
}

}  // namespace pelmora::test
