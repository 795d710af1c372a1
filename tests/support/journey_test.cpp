/*
 * Launches the whole game through a Driver and judges the run when the test ends. The constructor
 * prepares the options, each launch builds a new Driver from them, and Close saves the device back
 * into them for the next launch. The destructor then checks the fault count and the captured log.
 */
#include "support/journey_test.h"

#include <fstream>
#include <iostream>

#include "data/data_storage.h"
#include "data/scene_names.h"
#include "data/time_control.h"
#include "driver/scripted_ad_network.h"
#include "engine/storage/preferences.h"

namespace pelmora::test {

JourneyTest::JourneyTest() {
    m_Options.game.dataFolder = m_Folder.Path() + "/player";
    m_Options.game.settingsFile = m_Folder.Path() + "/settings.json";
    // Nothing listens on port 1, so the game cannot stray into services that happen to run on this machine.
    std::ofstream(m_Options.game.settingsFile) << R"({"gameServerUrl": "ws://127.0.0.1:1/game",
        "monitorUrl": "ws://127.0.0.1:1/monitor", "webRootUrl": "http://127.0.0.1:1/", "database": {"port": 1}})";
}

JourneyTest::~JourneyTest() {
    // Closing comes first, so that faults and log lines from the shutdown count as well.
    Close();
    EXPECT_EQ(FaultCount(), m_EarlierFaults);
    for (const char* complaint : {"Picture not found", "table has no text", "UI not found"}) {
        EXPECT_FALSE(m_Log.Has(complaint)) << complaint;
    }
    if (HasFailure()) std::cerr << "The game's log:\n" << m_Log.Text();
}

void JourneyTest::Close() {
    // Without this copy the next launch would begin with the old clock and device state.
    if (m_Driver) m_Options.device = m_Driver->TheDevice();
    m_Driver.reset();
}

void JourneyTest::Launch() {
    // The old game has to be gone before the new one is built; assigning alone would destroy it
    // only afterwards.
    Close();
    m_Driver = std::make_unique<Driver>(m_Options);
}

void JourneyTest::Start() {
    Launch();
    AwaitMenu();
}

void JourneyTest::StartAsRegular() {
    Launch();
    auto& storage = Shared<DataStorage>();
    // These values go in between the launch and the wait, so that they are set before the menu
    // scene is awaited.
    storage.m_NotFirstTimeInGame = storage.m_GotDailyReward = true;
    Shared<Preferences>().SetText(timer::kDailyRewardTitle, m_Driver->TheDevice().Now().ToText());
    AwaitMenu();
}

void JourneyTest::WatchVideo(const std::function<void()>& ask, bool toTheEnd) {
    using Stage = ScriptedAdNetwork::Stage;
    ScriptedAdNetwork& ads = m_Driver->Ads();
    // An earlier request that nobody answered would pass for this one.
    while (ads.Has(Stage::Requested)) ads.FailRequest();
    ask();
    // A failed assertion returns from this function only; the calling test runs on unless it
    // checks for the failure.
    ASSERT_TRUE(m_Driver->WaitFor([&] { return ads.Has(Stage::Requested); }));
    ads.Respond();
    ASSERT_TRUE(m_Driver->WaitFor([&] { return ads.Has(Stage::Showing); }));
    ads.Open();
    if (toTheEnd) ads.Reward();
    ads.Close();
}

void JourneyTest::AwaitMenu() {
    if (!m_Driver->WaitFor([&] { return m_Driver->SceneName() == kMenuScene; })) throw DriverError("no menu came");
}

}  // namespace pelmora::test
