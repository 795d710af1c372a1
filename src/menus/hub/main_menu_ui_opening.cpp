#include "backend/store/db_control.h"
#include "backend/web/check_daily_match.h"
#include "backend/web/check_server_message.h"
#include "data/time_control.h"
#include "menus/backdrop/main_menu_fields_control.h"
#include "menus/backdrop/squad_customize.h"
#include "menus/hub/main_menu_ui.h"
#include "ui/animation/scripted_effects.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {

void MainMenuUI::OnFirstFrame() {
    // However it was reached, this is the only hub.
    for (Object* hub = nullptr; (hub = UISystem::FindOpenUIByName(kName)) && hub != &Owner();) UISystem::RemoveUI(*hub);

    m_GameplayData.m_GameMode = GameModes::None;
    SubscribeToFreeRewards();
    RefreshFreeRewards();
    ShowMuteState();
    m_CommentBtn->SetActive(!m_DataStorage.m_PlayerCommented);
    Owner().Get<AlphaAnim>()->StartFadeIn(false);
    ShowTeam();
    Shared<Localization>().changedLanguage.Subscribe({*this, [this](const LanguageCode&) { ShowTeam(); }});
    DbControl::m_Current->OnIdentityChanged.Subscribe({*this, &MainMenuUI::ShowTeam});
    const std::vector<Handle<Object>> popUps = ShowOpeningPopUps();
    ReturnToCompetition(popUps);
    m_GameplayData.m_IsClanMatch = false;
}

void MainMenuUI::ShowTeam() {
    const item::Kit& kit = m_Contents.m_Kits.at(m_DataStorage.m_KitNumber);
    m_TeamIcon->picture = kit.m_Icon;
    m_TeamName->SetText(TitleOf(kit));
    // Another screen may have left a competition's side or an unbought item on show.
    SquadCustomize::Own().ShowSavedSquad();
    MainMenuFieldsControl::m_Main->ShowSavedChoices();
}

std::vector<Handle<Object>> MainMenuUI::ShowOpeningPopUps() {
    if (!m_DataStorage.m_NotFirstTimeInGame) {
        BtnTrain();
        m_DataStorage.m_NotFirstTimeInGame = true;
        m_DataStorage.SaveData();
        return {};
    }
    std::vector<Handle<Object>> shown;
    const auto keep = [&shown](Object* screen) {
        if (screen) shown.emplace_back(*screen);
    };
    keep(OfferDailyReward());
    // A day that has ended is only counted here; its reward waits for the next opening.
    if (!StartNextDay()) keep(ShowNewsOfTheDay());
    return shown;
}

Object* MainMenuUI::OfferDailyReward() {
    if (m_DataStorage.m_GotDailyReward) return nullptr;
    TimeControl::m_Main->m_TimeInstances.at(timer::kDailyReward)->Reset();
    m_DataStorage.m_GotDailyReward = true;
    m_DataStorage.SaveData();
    return UISystem::ShowUI("DailyRewardUI");
}

// The timers are first looked at a second into the scene, so an opening at the scene's start finds no day ended.
bool MainMenuUI::StartNextDay() {
    if (!TimeControl::m_Main->m_TimeInstances.at(timer::kDailyReward)->m_ReachedEnd) return false;
    m_DataStorage.m_DayNumInGame = (m_DataStorage.m_DayNumInGame + 1) % Contents::kRewardDays;
    m_DataStorage.m_GotDailyReward = false;
    m_DataStorage.SaveData();
    return true;
}

Object* MainMenuUI::ShowNewsOfTheDay() {
    const auto showOnce = [this](bool& shown, bool arrived, const char* screen) -> Object* {
        if (shown || !arrived) return nullptr;
        shown = true;
        m_DataStorage.SaveData();
        return UISystem::ShowUI(screen);
    };
    if (Object* match =
            showOnce(m_DataStorage.m_DailyMatchMenuUI, CheckDailyMatch::m_Main->m_GotMatchData, "DailyMatchUI"))
        return match;
    return showOnce(m_DataStorage.m_DailyMessageMenuUI, CheckServerMessage::m_Main->m_GotData, "DailyMessageUI");
}

}  // namespace pelmora
