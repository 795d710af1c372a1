#pragma once

#include "data/scene_names.h"
#include "driver/scripted_ad_network.h"
#include "engine/scene/scene.h"
#include "match/soccer_game_control.h"
#include "support/journey_test.h"

namespace pelmora::test {

/// A regular player, who has rated the game and goes from the menu into short matches. The ad network is scripted.
class MatchJourneyTest : public JourneyTest {
protected:
    void SetUp() override {
        m_Options.scriptedAds = true;
        m_Options.device.m_Internet = false;
        StartAsRegular();
        Storage().m_PlayerCommented = true;
        m_Driver->Wait(0.1f);
    }

    void GoOnline(Platform platform) {
        m_Driver->TheDevice().m_Platform = platform;
        m_Driver->TheDevice().m_Internet = true;
    }

    void KickOff(GameModes mode = GameModes::Singleplayer) {
        Gameplay().m_GameMode = mode;
        LoadScene(kMatchScene);
        m_Driver->Frame();
        m_Driver->Wait(0.1f);
        m_Driver->Until("SoccerInGameUI");
    }

    /// Runs out the clock of the last period and waits for the end screen to settle.
    void FinishWith(int score0, int score1) {
        Match().m_MatchHalfTimeNum = 1;
        Match().EndPeriodWith(score0, score1);
        m_Driver->Until("SoccerEndUI");
        m_Driver->Wait(0.5f);
    }

    /// Lets the game hear what the ad network was just told to do.
    void Hear() { m_Driver->Wait(0.1f); }
    int Requests(AdKind kind) {
        return static_cast<int>(std::ranges::count(Ads().m_Requests, kind, &ScriptedAdNetwork::Entry::kind));
    }
    /// Fails the banners' requests, so that the script's next step reaches the ad under test.
    void DismissBanners() {
        while (Ads().Has(ScriptedAdNetwork::Stage::Requested)) Ads().FailRequest();
        Hear();
    }
    bool IsInMenu() const { return m_Driver->SceneName() == kMenuScene; }

    ScriptedAdNetwork& Ads() { return m_Driver->Ads(); }
    static DataStorage& Storage() { return Shared<DataStorage>(); }
    static GameplayData& Gameplay() { return Shared<GameplayData>(); }
    static SoccerGameControl& Match() { return *SoccerGameControl::m_Main; }
};

}  // namespace pelmora::test
