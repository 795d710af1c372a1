/*
 * Drives a seeded random session of the game. Run repeats an action and a check; Act draws the
 * action from a weighted table, and Check turns logged faults into a Finding, records the screens
 * and restarts a game that has asked to quit. After too long away from the hub, FindWayOut
 * searches for a way back and fails if there is none. The game's choices and the world's changes,
 * such as clock, network, ads and services, draw on one Random, so an added or dropped draw
 * changes all that follows for a seed.
 */
#include "journeys/monkey/monkey.h"

#include <fmt/ranges.h>

#include "data/scene_names.h"
#include "driver/scripted_ad_network.h"
#include "engine/render/screen.h"
#include "engine/scene/task.h"
#include "journeys/monkey/checks.h"
#include "match/soccer_game_control.h"
#include "online/client_control.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

// In seconds: six times the default frame of Hands, so that waits and ads pass in few frames.
constexpr float kLongFrame = 0.1f;
/// Actions away from the hub after which the way back is looked for, and the tries that this may take.
constexpr int kLongAway = 600, kTriesToGetOut = 1500;

// Wide, 4:3, very wide and upright shapes, with 640x360 and 2560x1440 as the same 16:9 shape at a
// small and a large scale.
constexpr std::array<Vec2, 6> kSizes{{{1600, 900}, {1200, 900}, {2100, 900}, {640, 360}, {2560, 1440}, {900, 1200}}};
constexpr std::array kCoins{0, 1, 99, 250, 5000, 90'000, 9'999'999};
constexpr std::array kGems{0, 1, 30, 5000};

// Null without a match, while it is paused and in any state but Match. Ask again after each action
// rather than keep the pointer, since an action may leave the match or restart the game.
SoccerGameControl* MatchInPlay() {
    SoccerGameControl* match = SoccerGameControl::m_Main.Get();
    return match && !match->Pause && match->m_GameState == GameStates::Match ? match : nullptr;
}

}  // namespace

// The weights count only in relation to their own column: a tap has 2600 of 10180 on a screen, but
// 60 of 9225 in play. A weight of 0 rules the action out there. Restoring the services outweighs
// disturbing them by 12 to 1, so an outage comes to an end. To reorder or reweigh the rows changes
// what a given seed plays.
const std::vector<Monkey::Action> Monkey::kActions{
    {"tap", 2600, 60, [](Monkey& monkey) { monkey.Tap(); }},
    {"double tap", 400, 20, [](Monkey& monkey) { monkey.m_Hands.DoubleTap(); }},
    {"two fingers", 500, 20, [](Monkey& monkey) { monkey.m_Hands.TapWithTwoFingers(); }},
    {"tap anywhere", 400, 1200, [](Monkey& monkey) { monkey.m_Hands.TapAnywhere(); }},
    {"drag", 200, 700, [](Monkey& monkey) { monkey.m_Hands.Drag(); }},
    {"resting finger", 400, 1500, [](Monkey& monkey) { monkey.m_Hands.Rest(); }},
    {"wheel", 200, 20, [](Monkey& monkey) { monkey.m_Hands.TurnWheel(); }},
    {"escape", 100, 10, [](Monkey& monkey) { monkey.m_Hands.PressKey(Key::Escape); }},
    {"enter", 100, 10, [](Monkey& monkey) { monkey.m_Hands.PressKey(Key::Enter); }},
    {"key", 600, 1000, [](Monkey& monkey) { monkey.m_Hands.HoldOrReleaseKey(); }},
    {"type", 700, 0, [](Monkey& monkey) { monkey.m_Hands.FillForm(); }},
    {"wait", 1800, 3000, [](Monkey& monkey) { monkey.Wait(); }},
    {"ad", 1700, 300, [](Monkey& monkey) { monkey.MoveAdOn(); }},
    {"rival", 200, 900, [](Monkey& monkey) { monkey.m_Rival.Step(); }},
    {"compose", 150, 100, [](Monkey& monkey) { monkey.m_Driver->TheGame().Compose(); }},
    {"resize", 20, 20, [](Monkey& monkey) { monkey.Resize(); }},
    {"clock", 30, 10, [](Monkey& monkey) { monkey.MoveClock(); }},
    {"fortune", 25, 0, [](Monkey& monkey) { monkey.ChangeFortune(); }},
    {"shorten the match", 0, 200, [](Monkey& monkey) { monkey.ShortenMatch(); }},
    {"autoplay", 0, 100, [](Monkey& monkey) { monkey.m_Driver->SetAutoplay(monkey.OneIn(2)); }},
    {"network", 40, 40, [](Monkey& monkey) { monkey.ToggleNetwork(); }},
    {"disturb the services", 1, 1, [](Monkey& monkey) { monkey.DisturbServices(); }},
    {"restore the services", 12, 12, [](Monkey& monkey) { monkey.RestoreServices(); }},
    {"restart", 2, 2, [](Monkey& monkey) { monkey.Restart(); }},
};

// Hands keeps a reference to the pointer m_Driver, not to the driver, so it follows each restart.
// It can be built while the pointer is still null, as long as no gesture comes before the Restart
// below.
Monkey::Monkey(int seed, bool phone)
    : m_Random(seed),
      m_Trail(fmt::format("PELMORA_MONKEY_SEED={} PELMORA_MONKEY_MODE={}", seed, phone ? "phone" : "desktop")),
      m_Hands(m_Driver, m_Random, m_Trail) {
    m_Options.game.settingsFile = m_Services.SettingsFile();
    m_Options.device.m_Platform = phone ? Platform::Android : Platform::Desktop;
    m_Options.scriptedAds = phone;
    Restart();
}

// Counts m_Done, which outlives the call: a second Run(2000) after a first one would do nothing.
void Monkey::Run(int actions) {
    try {
        while (m_Done < actions) {
            Act();
            Check();
            if (m_Done - m_LastAtHub > kLongAway) FindWayOut();
        }
    } catch (const std::exception& error) {
        // The driver is null if building the new one in Restart was what threw.
        const auto screens = m_Driver ? m_Driver->Screens() : std::vector<std::string>();
        throw Finding(fmt::format("{}after {} actions, at {}: {}", m_Trail.Text(), m_Done, screens, error.what()));
    }
}

// Compares the screens that Check has seen with all the prefabs of the UI, so it needs the shared
// data of a game that has started.
std::string Monkey::Report() const {
    std::vector<std::string> unseen;
    for (const auto& [name, build] : Shared<UIData>().m_UIPrefabs.All()) {
        if (!m_Seen.contains(name)) unseen.push_back(name);
    }
    return fmt::format("{} actions, {} starts, {} different buttons, {} screens; never reached: {}", m_Done, m_Runs,
                       m_Hands.ButtonsPressed(), m_Seen.size(), fmt::join(unseen, " "));
}

void Monkey::Act() {
    const auto weight = MatchInPlay() ? &Action::weightInPlay : &Action::weight;
    int total = 0;
    for (const Action& action : kActions) total += action.*weight;
    auto action = kActions.begin();
    // Walks the table until the draw falls inside a row. On a screen, 2700 passes "tap" and leaves
    // 100, which is below 400, so "double tap" is chosen. A row of weight 0 is passed at any draw,
    // and since the draw is below the total, the walk ends before the table does.
    for (int left = m_Random.Int(0, total); left >= (*action).*weight; ++action) left -= (*action).*weight;

    // Noted before the action runs, so that after a crash the trail already names it.
    m_Trail.Note(fmt::format("{} {}", ++m_Done, action->name));
    action->act(*this);
    // The monkey never stays in a lobby for long, so the rival has to be quick there.
    if (m_Driver->SceneName() == kMenuScene && ClientControl::Current->m_IsConnected) m_Rival.Step();
}

void Monkey::Check() {
    // The complaint stays set once there is one, so the first fault in the log ends the run at the
    // next check.
    if (const std::string complaint = m_Trail.Complaint(); !complaint.empty()) throw Finding(complaint);
    CheckGame();
    for (auto& screen : m_Driver->Screens()) m_Seen.insert(std::move(screen));
    // The hub is looked for at every eighth action only, so m_LastAtHub may lag a little, which
    // matters little against a limit of 600.
    if (m_Done % 8 == 0 && IsAtHub()) m_LastAtHub = m_Done;
    if (Shared<Scene>().IsQuitRequested()) {
        // Without this the button that quit the game would soon be pressed again, and the run
        // would consist of restarts.
        m_Hands.Regret();
        Restart();
    }
}

// Only a paused service is resumed here; a killed one stays down, and the way back has to be found
// without it. m_Done stands still meanwhile, so the search does not use up the run's actions.
void Monkey::FindWayOut() {
    m_Trail.Note("looking for the way out");
    if (m_Paused) std::exchange(m_Paused, nullptr)->Resume();
    for (int tries = 0; !IsAtHub(); ++tries) {
        if (tries == kTriesToGetOut) throw Finding("there is no way out");
        // The driver's own frame waits for the reply, which the frames of Hands hardly do;
        // otherwise the tries could run out while a request is still under way.
        if (Shared<Tasks>().IsWaitingForReply()) m_Driver->Frame();
        if (m_Options.scriptedAds) MoveAdOn();
        ShortenMatch();
        if (OneIn(3)) m_Hands.PressKey(Key::Escape);
        // Asked again because Escape may just have reached the hub, and a tap would lead away from
        // it.
        if (OneIn(2) && !IsAtHub()) m_Hands.Tap();
        m_Hands.Frame(kLongFrame);
        Check();
    }
    m_LastAtHub = m_Done;
}

// With no button in reach time must still pass, or the screen might not change.
void Monkey::Tap() {
    if (!m_Hands.Tap()) Wait();
}

void Monkey::Wait() {
    // Mostly a moment, and now and then long enough for a search or a request to give up.
    const int frames = OneIn(400) ? 350 : OneIn(20) ? 20 : 2;
    // At 0.1 seconds a frame this makes 0.2, 2 or 35 seconds of the game's time.
    for (int i = 0; i < frames; ++i) m_Hands.Frame(kLongFrame);
}

void Monkey::Restart() {
    // Taken before the driver goes, so that the clock, the network state and the rest of the
    // device carry over into the next run.
    if (m_Driver) m_Options.device = m_Driver->TheDevice();
    // The old game is gone before the new one is built, so the two never exist side by side.
    m_Driver.reset();
    // The first run has no data folder yet and must get one. Later runs keep theirs, and with it
    // the saved game, except for one in eight.
    if (m_Runs++ == 0 || OneIn(8)) {
        m_Trail.Note("    newly installed");
        m_Options.game.dataFolder = fmt::format("{}/{}", m_Folder.Path(), m_Runs);
        if (OneIn(2)) m_Options.device.m_DeviceId = fmt::format("device-{}", m_Runs);
    }
    // Drawn from the monkey's own Random, so the game's seed follows from the monkey's.
    m_Options.game.seed = m_Random.Int(1, 1'000'000);
    m_Driver = std::make_unique<Driver>(m_Options);
    m_LastAtHub = m_Done;
}

void Monkey::Resize() {
    Shared<Display>().size = AnyOf(kSizes, m_Random);
    m_Hands.Frame();
}

void Monkey::MoveClock() {
    DateTime& clock = m_Driver->TheDevice().m_Clock;
    // All the moments are worked out before one is picked, so each call draws the same count of
    // numbers. The last two are 22:00 and one second before midnight on the current day; one of
    // the others goes back by up to 99 hours.
    const std::array moments{clock + TimeSpan::FromMinutes(m_Random.Int(1, 90)),
                             clock + TimeSpan::FromHours(m_Random.Int(1, 30)),
                             clock + TimeSpan::FromDays(m_Random.Int(1, 400)),
                             clock - TimeSpan::FromHours(m_Random.Int(1, 100)),
                             clock.Date() + TimeSpan::FromHours(22),
                             clock.Date() + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1)};
    clock = AnyOf(moments, m_Random);
    m_Trail.Note("    " + clock.ToText());
    m_Hands.Frame();
}

void Monkey::ChangeFortune() {
    // The wallet and the level change only in the menu scene, not in the middle of a match.
    if (m_Driver->SceneName() != kMenuScene) return;
    auto& storage = Shared<DataStorage>();
    storage.Coin = AnyOf(kCoins, m_Random);
    storage.Gem = AnyOf(kGems, m_Random);
    storage.SaveDownloadedData();
    if (OneIn(3)) storage.EarnXP(m_Random.Int(0, 3000));
    if (OneIn(10)) Shared<PlayerData>().m_PlayerLevel = m_Random.Int(0, 120);
    m_Trail.Note(fmt::format("    {} coins, {} gems", storage.Coin, storage.Gem));
}

void Monkey::ShortenMatch() {
    SoccerGameControl* match = MatchInPlay();
    if (!match || Shared<GameplayData>().m_TutorialMod) return;
    // It wins more often than not, so as to get through the cups.
    match->EndPeriodWith(m_Random.Int(0, 7), m_Random.Int(0, 4));
    match->m_MatchTime -= m_Random.Float(0, 1);
}

// Each stage is asked for afresh, so one call can carry an ad through several of them. An open ad
// may be closed without its reward, or be left open for a later call. Without scripted ads this is
// just a frame of waiting.
void Monkey::MoveAdOn() {
    using Stage = ScriptedAdNetwork::Stage;
    if (m_Options.scriptedAds) {
        ScriptedAdNetwork& ads = m_Driver->Ads();
        if (ads.Has(Stage::Requested)) OneIn(5) ? ads.FailRequest() : ads.Respond();
        if (ads.Has(Stage::Showing)) OneIn(6) ? ads.FailShow() : ads.Open();
        if (ads.Has(Stage::Open) && !OneIn(3)) ads.Reward();
        if (ads.Has(Stage::Open) && !OneIn(3)) ads.Close();
    }
    m_Hands.Frame(kLongFrame);
}

void Monkey::ToggleNetwork() {
    bool& internet = m_Driver->TheDevice().m_Internet;
    // Drawn anew rather than flipped: on in four cases of five, whatever it was before.
    internet = !OneIn(5);
    m_Trail.Note(internet ? "    on" : "    off");
}

void Monkey::DisturbServices() {
    // First undoes the last disturbance, so at most one service is down at a time.
    RestoreServices();
    const bool server = OneIn(2), paused = OneIn(3);
    Service& service = server ? m_Services.Server() : m_Services.Database();
    m_Trail.Note(fmt::format("    the {} is {}", server ? "server" : "database", paused ? "paused" : "killed"));
    if (!paused) return service.Kill();
    // Remembered because a paused service needs Resume, whereas a killed one comes back through
    // Start.
    m_Paused = &service;
    service.Pause();
}

void Monkey::RestoreServices() {
    // The pointer is cleared as it is read, so no service is resumed twice for one pause.
    if (m_Paused) std::exchange(m_Paused, nullptr)->Resume();
    m_Services.Database().Start();
    m_Services.Server().Start();
    // Comes after the start of the database, which founding clans writes to.
    if (OneIn(3)) m_Rival.FoundClans();
}

}  // namespace pelmora::test
