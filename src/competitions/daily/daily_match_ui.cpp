/*
 * Keeps the daily match screen in step with what CheckDailyMatch has fetched and turns a watched
 * video into a reward and a match. ShowMatch is called again by OnFrame, so data that arrives
 * while the screen is open appears without being asked for. BtnAccept asks for the video, and
 * HandleGetDailyMatch then pays the coins, puts on the kit and loads the match scene.
 */
#include "competitions/daily/daily_match_ui.h"

#include "ads/rewarded_video.h"
#include "backend/web/check_daily_match.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/scene/scene.h"
#include "menus/prematch/computer_match.h"
#include "menus/squad/wear_kit.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {

void DailyMatchUI::OnFirstFrame() {
    // The same handler is passed again in BtnAccept; m_Accepted lets it pay out once, however
    // often it is called.
    SubscribeToVideo(placement::kDailyMatch, {*this, &DailyMatchUI::HandleGetDailyMatch});
    ShowMatch();
}

void DailyMatchUI::ShowMatch() {
    const CheckDailyMatch& check = *CheckDailyMatch::m_Main;
    m_Offer->SetActive(check.m_GotMatchData);
    m_NoMatch->SetActive(!check.m_GotMatchData);
    if (!check.m_GotMatchData) return;
    m_MessageText->SetText(check.m_MessageText);
    for (const int side : {0, 1}) {
        const item::Kit& kit = m_Contents.m_Kits.at(check.m_Teams[side]);
        m_TeamIcons[side]->picture = kit.m_Icon;
        m_TeamShirts[side]->picture = kit.m_ShirtIcon;
        m_TeamNames[side]->SetText(TitleOf(kit));
    }
}

void DailyMatchUI::BtnAccept() {
    RequestVideo(placement::kDailyMatch, {*this, &DailyMatchUI::HandleGetDailyMatch});
    SoundGallery::PlaySound("pop1");
}

void DailyMatchUI::HandleGetDailyMatch() {
    const CheckDailyMatch& check = *CheckDailyMatch::m_Main;
    // Without match data there are no teams to play, so nothing is paid and m_Accepted stays
    // false.
    if (m_Accepted || !check.m_GotMatchData) return;
    m_Accepted = true;

    m_DataStorage.m_DailyMatchMenuUI = true;
    m_DataStorage.EarnCoin(kRewardCoins);
    UISystem::ShowCoinReward(kRewardCoins);

    const auto [ownKit, opponentKit] = check.m_Teams;
    WearKit(ownKit);
    SetUpComputerMatch(MatchModes::Friendly,
                       {opponentKit, RandomSquad(), m_Contents.m_Kits.at(opponentKit).m_TeamName});
    LoadScene(kMatchScene);
}

void DailyMatchUI::BtnCancel() {
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
