#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/net/http.h"
#include "support/local_services.h"

namespace pelmora::server {
namespace {

using namespace test;
namespace fs = std::filesystem;

/// What ./run does after building, with a script in the game's place that prints its options and waits.
class ServicesScriptTest : public testing::Test {
protected:
    ServicesScriptTest() {
        fs::create_symlink(fs::read_symlink("/proc/self/exe").parent_path() / "pelmora-server",
                           m_Home + "/pelmora-server");
        std::ofstream(m_Home + "/pelmora")
            << "#!/bin/sh\nexec setpriv --pdeathsig KILL sh -c 'echo \"playing $*\"; exec sleep 600' play \"$@\"\n";
        fs::permissions(m_Home + "/pelmora", fs::perms::owner_all);
    }

    /// Returns once the game has started.
    std::unique_ptr<ChildProcess> Play(const std::string& player) {
        const char* script = R"(set -euo pipefail; ROOT=$1; cd "$ROOT"
            source tools/scripts/setup.sh; source tools/scripts/services.sh; play "${@:2}")";
        auto run = std::make_unique<ChildProcess>(
            std::vector<std::string>{"env", "XDG_DATA_HOME=" + m_Data, "bash", "-c", script, "run", SourcePath(""),
                                     m_Home, "--player", player},
            m_Home + "/" + player);
        EXPECT_TRUE(Eventually([&] { return Output(player).find("playing") != std::string::npos; })) << Output(player);
        return run;
    }
    static void Quit(ChildProcess& run) {
        run.Signal(SIGTERM);
        run.Wait();
    }

    std::string Output(const std::string& player) const { return FileText(m_Home + "/" + player); }
    engine::DataNode Settings() const { return engine::DataNode::Load(m_Services + "/settings.json"); }
    std::string NameOfFirstPlayer() const {
        return engine::BlockingPostForm(Settings()["webRootUrl"].Text() + "GetNameFromID.php", {{"PlayerID", "10001"}})
            .body;
    }
    /// A loaded machine may keep the first answer of a fresh database waiting past its time limit.
    bool FirstPlayerIsSara() const {
        return Eventually([&] { return NameOfFirstPlayer() == "Sara"; });
    }
    bool DatabaseRuns() const { return fs::exists(m_Services + "/data/server.pid"); }

    TemporaryFolder m_Folder;
    const std::string m_Home = m_Folder.Path();
    const std::string m_Data = m_Home + "/my data";
    const std::string m_Services = m_Data + "/pelmora/.services";
};

TEST_F(ServicesScriptTest, PlayersShareServicesThatKeepTheirDataAndEndWithTheLast) {
    const auto first = Play("first"), second = Play("second");
    EXPECT_EQ(Output("second"),
              "playing --data-dir " + m_Data + "/pelmora/second --settings " + m_Services + "/settings.json\n");
    EXPECT_EQ(fs::status(m_Services + "/settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    engine::DatabaseSettings database;
    database.Overlay(Settings()["database"]);
    engine::Connection game(database);
    game.Execute("INSERT INTO base (m_Name, m_Email) VALUES ('Sara', 's@x')");
    for (const char* change : {"ALTER TABLE base DROP COLUMN m_Coin", "DROP TABLE dailywins", "CREATE TABLE t (i INT)"})
        EXPECT_THROW(game.Execute(change), engine::DatabaseError) << change;

    Quit(*first);
    EXPECT_TRUE(FirstPlayerIsSara());
    Quit(*second);
    EXPECT_FALSE(DatabaseRuns());

    Play("killed").reset();
    const auto next = Play("next");
    EXPECT_TRUE(FirstPlayerIsSara());
    Quit(*next);
    EXPECT_FALSE(DatabaseRuns());
}

TEST_F(ServicesScriptTest, GameStartsOfflineWhenTheServicesCannot) {
    fs::remove(m_Home + "/pelmora-server");
    const auto run = Play("alone");
    EXPECT_THAT(Output("alone"), AllOf(testing::HasSubstr("offline"), Not(testing::HasSubstr("--settings"))));
}

TEST_F(ServicesScriptTest, AServerWhosePortAnotherProgramTookIsNotTakenForStarted) {
    // Another program binds the port as the server starts, and the server finds it taken.
    fs::remove(m_Home + "/pelmora-server");
    std::ofstream(m_Home + "/pelmora-server") << R"(#!/bin/sh
        while [ "$1" != --port ]; do shift; done
        timeout 30 python3 -c 'import socket, sys, time; s = socket.create_server(("127.0.0.1", int(sys.argv[1])))
time.sleep(30)' "$2" >/dev/null 2>&1 </dev/null &
        sleep 0.5; exit 1
)";
    fs::permissions(m_Home + "/pelmora-server", fs::perms::owner_all);
    const auto run = Play("alone");
    EXPECT_THAT(Output("alone"), AllOf(testing::HasSubstr("offline"), Not(testing::HasSubstr("--settings"))));
}

/// The script in the background of another outlives that one's end, so an assertion that ends the test early stops
/// it here.
class EndsWithTheTest {
public:
    explicit EndsWithTheTest(std::string pidFile) : m_PidFile(std::move(pidFile)) {}
    ~EndsWithTheTest() {
        if (const std::string id = FileText(m_PidFile); !id.empty()) kill(std::stoi(id), SIGTERM);
        fs::remove(m_PidFile);
    }
    int Id() const { return std::stoi(FileText(m_PidFile)); }

private:
    std::string m_PidFile;
};

TEST_F(ServicesScriptTest, ServicesStartedInTheBackgroundOfAScriptStopOnEitherSignal) {
    std::ofstream(m_Home + "/serve.sh") << R"(set -euo pipefail; ROOT=$1; cd "$ROOT"
        source tools/scripts/setup.sh; source tools/scripts/services.sh; heed_interrupts "$0" "$@"; serve "$2")";
    for (const int signal : {SIGINT, SIGTERM}) {
        // A script without job control starts its background commands with SIGINT ignored.
        const std::string script = R"(bash "$0" "$@" & echo "$!" >"${0%.sh}.pid"; wait)";
        const EndsWithTheTest serving{m_Home + "/serve.pid"};
        ChildProcess run({"env", "XDG_DATA_HOME=" + m_Data, "bash", "-c", script, m_Home + "/serve.sh", SourcePath(""),
                          m_Home + "/pelmora-server"},
                         m_Home + "/serve.log");
        ASSERT_TRUE(Eventually([&] {
            return FileText(m_Home + "/serve.log").find("settings.json") != std::string::npos;
        })) << FileText(m_Home + "/serve.log");
        ASSERT_TRUE(DatabaseRuns());

        kill(serving.Id(), signal);
        EXPECT_TRUE(Eventually([&] { return !run.IsRunning(); }))
            << signal << FileText(m_Home + "/serve.log") << FileText(m_Services + "/services.log");
        // A signal that comes before the script has set its trap ends it at once; the supervisor then stops the
        // services as soon as it finds their last user gone.
        EXPECT_TRUE(Eventually([&] { return !DatabaseRuns(); })) << signal << FileText(m_Services + "/services.log");
        std::filesystem::remove(m_Home + "/serve.log");
    }
}

}  // namespace
}  // namespace pelmora::server
