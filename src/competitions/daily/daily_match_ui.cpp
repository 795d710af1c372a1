#include "competitions/daily/daily_match_ui.h"

#include "ads/rewarded_video.h"
#include "backend/web/check_daily_match.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "menus/backdrop/squad_customize.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr std::array kKeepers{0, 11, 12, 14, 17};
constexpr int kOutfieldChoices = 10;

}  // namespace

void DailyMatchUI::OnFirstFrame() {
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
    if (m_Accepted || !check.m_GotMatchData) return;
    m_Accepted = true;

    m_DataStorage.m_DailyMatchMenuUI = true;
    m_DataStorage.EarnCoin(kRewardCoins);
    UISystem::ShowCoinReward(kRewardCoins);

    const auto [ownKit, opponentKit] = check.m_Teams;
    m_DataStorage.m_KitNumber = SquadCustomize::Own().m_KitNum = ownKit;
    SquadCustomize::Own().CreateTeam();
    PickOpponent(opponentKit);

    m_GameplayData.m_GameMode = GameModes::Singleplayer;
    m_GameplayData.m_MatchMode = MatchModes::Friendly;
    m_GameplayData.m_MyTeam = 0;
    SquadCustomize::Opponent().ShowSide(opponentKit, m_OpponentData.m_PlayersNum);
    LoadScene(kMatchScene);
}

void DailyMatchUI::PickOpponent(int kit) {
    m_OpponentData.m_PlayersNum = {kKeepers[RandomInt(0, kKeepers.size())], RandomInt(0, kOutfieldChoices),
                                   RandomInt(0, kOutfieldChoices)};
    m_OpponentData.m_KitNum = kit;
    m_OpponentData.m_PlayerName = m_Contents.m_Kits.at(kit).m_TeamName;
    m_OpponentData.m_PlayerAvatarSprite = m_Contents.m_PlayerAvatars.front();
}

void DailyMatchUI::BtnCancel() {
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
