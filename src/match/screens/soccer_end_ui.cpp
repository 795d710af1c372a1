/*
 * Runs the screen after a match: it fixes the outcome at construction, then on its first frame
 * fills in both sides, decides which buttons to offer and pays the reward. The free-coin video
 * reports back through m_CheckReward, which the next OnFrame consumes to hide the button. The
 * three ways out end in Leave, which lets one through and hands LeaveMatch a static function that
 * loads the scene.
 */
#include "match/screens/soccer_end_ui.h"

#include <algorithm>

#include "ads/ad_callbacks.h"
#include "ads/rewarded_video.h"
#include "ads/tapsell_plus_control.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "data/store_links.h"
#include "engine/scene/scene.h"
#include "match/screens/banners.h"
#include "match/screens/leaving.h"
#include "match/soccer_game_control.h"
#include "menus/free_rewards/free_rewards.h"
#include "menus/progression/xp_bar_add.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr Message kPleaseRate{42, 8};
constexpr float kRatePromptDelay = 2, kAdAfterRefusal = 1;

/// The flag that sends the menu on to the match's competition; null for a match outside any.
bool* ReturnFlag(GameplayData& match) {
    switch (match.m_MatchMode) {
        case MatchModes::OfflineCup: return &match.m_PlayerOfflineCupMatch;
        case MatchModes::IranCup: return &match.m_PlayerIranCupMatch;
        case MatchModes::EnglishCup: return &match.m_PlayerEnglishCupMatch;
        case MatchModes::AsiaCup: return &match.m_PlayerAsiaCupMatch;
        case MatchModes::EuroCup: return &match.m_PlayerEuroCupMatch;
        default: return nullptr;
    }
}

Outcome OwnOutcome() {
    const auto& match = Shared<GameplayData>();
    return OutcomeOf(match, ScoreOf(match.m_MyTeam), ScoreOf(1 - match.m_MyTeam));
}

}  // namespace

// m_Outcome is declared before m_GameplayData and so initialised before it; OwnOutcome therefore
// fetches the shared data itself. The result and the score must be final by now, as the outcome is
// const.
SoccerEndUI::SoccerEndUI() : m_Outcome(OwnOutcome()) {}

// Not at creation: the experience pop-up has to open after this screen to lie over it.
void SoccerEndUI::OnFirstFrame() {
    ShowSides();
    OfferWaysOn();
    PayReward();
    // A video watched in the menu may have left it set.
    m_GameplayData.m_CheckReward = false;
    SubscribeToVideo(placement::kFreeCoin, {*this, &SoccerEndUI::HandleGetFreeCoin});
    if (!m_DataStorage.m_PlayerCommented && m_DataStorage.CheckInternet()) {
        After(kRatePromptDelay, &SoccerEndUI::ShowRateUI);
    }
    // Fills the coin text in this same frame, after PayReward has set m_CoinNum.
    OnFrame();
}

void SoccerEndUI::OnFrame() {
    m_CoinText->SetText(fmt::format("+{}", m_CoinNum));
    if (std::exchange(m_GameplayData.m_CheckReward, false)) m_FreeCoinBtn->SetActive(false);
}

void SoccerEndUI::ShowSides() const {
    for (const int side : {0, 1}) {
        const item::Kit* nation = AsiaCupRival(side);
        m_PlayerImages[side]->picture = nation ? nation->m_Icon : AvatarOf(side);
        m_PlayerNames[side]->SetText(NameOf(side));
    }
    m_ScoreText->SetText(fmt::format("{} - {}", ScoreOf(0), ScoreOf(1)));
    m_EndText->SetText(m_Outcome == Outcome::Draw ? Localize(m_DrawTexts.at(0))
                                                  : AnyText(m_Outcome == Outcome::Win ? m_WinTexts : m_LoseTexts));
}

void SoccerEndUI::OfferWaysOn() const {
    const bool offline = m_GameplayData.m_GameMode == GameModes::Singleplayer;
    // Asks whether the match mode has a flag at all, not whether that flag is set.
    const bool inCompetition = offline && ReturnFlag(m_GameplayData);
    // Continue and home are never offered together: a single-player cup match shows continue
    // alone, any other single-player match home and rematch, an online match home alone.
    m_ContinueCupBtn->SetActive(inCompetition);
    m_HomeBtn->SetActive(!inCompetition);
    // The other phone would not be there for a rematch.
    m_RestartBtn->SetActive(offline ? !inCompetition
                                    : !m_GameplayData.IsOnline() && !Shared<RozedePlayerData>().m_InFight);
}

void SoccerEndUI::PayReward() {
    const GameModes mode = m_GameplayData.m_GameMode;
    const MatchReward reward = RewardFor(mode, m_Outcome);
    if (m_Outcome == Outcome::Win) {
        m_DataStorage.m_WinCount = std::min(m_DataStorage.m_WinCount + 1, DataStorage::kHighestCount);
        if (PaysAsOnline(mode)) Shared<Contents>().m_Achievements[achievement::kOnlineWins].AddCount();
    }
    m_CoinNum = reward.coins;
    m_DataStorage.Coin += m_CoinNum;
    m_ExperienceText->SetText(fmt::format("+{}", reward.experience));
    XPBarAdd::Current->EarnXP(reward.experience);
    // Saved after the win count and the coins have changed, so that both are written.
    m_DataStorage.SaveData();
    if (!reward.sound.empty()) SoundGallery::PlaySound(reward.sound);
}

void SoccerEndUI::BtnFreeCoin() {
    // The flag stays up from the reward until the next OnFrame hides the button, and a tap in
    // between must not ask for a second video.
    if (m_GameplayData.m_CheckReward) return;
    if (RequireInternet()) RequestVideo(placement::kFreeCoin, {*this, &SoccerEndUI::HandleGetFreeCoin});
    SoundGallery::PlaySound("button32");
}

void SoccerEndUI::HandleGetFreeCoin() {
    m_GameplayData.m_CheckReward = true;
    // The text then shows the video's coins in place of the match's.
    m_CoinNum = kFreeCoinAmount;
    GrantFreeCoins();
}

void SoccerEndUI::ShowRateUI() {
    // The delayed call may come after a way out has been chosen.
    if (m_Leaving) return;
    UIMessage_A& dialog = ShowDialog(UIMessage_A::kRate, kPleaseRate);
    dialog.f_Clicked_Yes = {*this, &SoccerEndUI::ExitRate_Yes};
    dialog.f_Clicked_No = {*this, &SoccerEndUI::ExitRate_No};
}

void SoccerEndUI::ExitRate_Yes() {
    m_DataStorage.m_PlayerCommented = true;
    m_DataStorage.SaveData();
    store::OpenRatingPage();
    SoundGallery::PlaySound("pop1");
}

void SoccerEndUI::ExitRate_No() {
    // Refusing brings an interstitial a second later, except when FullVersion is set.
    if (!m_DataStorage.FullVersion) After(kAdAfterRefusal, ShowAd);
}

void SoccerEndUI::ShowAd() {
    TapsellPlusControl::m_Current->RequestInterstitialBanner();
}

void SoccerEndUI::ExtiBtn() {
    if (m_Leaving) return;
    m_GameplayData.m_TutorialMod = false;
    if (m_GameplayData.IsOnline()) SoccerGameControl::m_Main->m_OnHangUp.Raise();
    Leave(LoadNextScene);
}

void SoccerEndUI::RestartBtn() {
    Leave(RestartScene);
}

void SoccerEndUI::ContinueCupBtn() {
    Leave(ContinueCupScene);
}

void SoccerEndUI::Leave(std::function<void()> goOn) {
    // The first tap latches m_Leaving; without it a second tap would start another departure, with
    // its own ad and scene change.
    if (std::exchange(m_Leaving, true)) return;
    LeaveMatch(AdsAreAvailable(), std::move(goOn));
    SoundGallery::PlaySound("button32");
}

void SoccerEndUI::LoadNextScene() {
    LoadScene(kMenuScene);
}

void SoccerEndUI::RestartScene() {
    LoadScene(Shared<Scene>().Name());
}

void SoccerEndUI::ContinueCupScene() {
    // The score goes out before the scene changes, side 0 first whichever side is the player's.
    // The flag is looked up anew because a static function has no members to read.
    if (bool* returnFlag = ReturnFlag(Shared<GameplayData>())) {
        SoccerGameControl::m_Main->m_OnCompetitionResult.Raise({ScoreOf(0), ScoreOf(1)});
        *returnFlag = true;
    }
    LoadNextScene();
}

}  // namespace pelmora
