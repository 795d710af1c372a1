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
    const bool returned = ReturnToCompetition();
    m_GameplayData.m_IsClanMatch = false;
    // The pop-ups wait for the hub's next opening, or the competition's screen would bury them.
    if (returned) return;

    SubscribeToFreeRewards();
    RefreshFreeRewards();
    ShowMuteState();
    m_CommentBtn->SetActive(!m_DataStorage.m_PlayerCommented);
    Owner().Get<AlphaAnim>()->StartFadeIn(false);
    ShowTeam();
    Shared<Localization>().changedLanguage.Subscribe({*this, [this](const LanguageCode&) { ShowTeam(); }});
    DbControl::m_Current->OnIdentityChanged.Subscribe({*this, &MainMenuUI::ShowTeam});
    ShowOpeningPopUps();
}

void MainMenuUI::ShowTeam() {
    const item::Kit& kit = m_Contents.m_Kits.at(m_DataStorage.m_KitNumber);
    m_TeamIcon->picture = kit.m_Icon;
    m_TeamName->SetText(TitleOf(kit));
    // Another screen may have left a competition's side or an unbought item on show.
    SquadCustomize::Own().ShowSavedSquad();
    MainMenuFieldsControl::m_Main->ShowSavedChoices();
}

void MainMenuUI::ShowOpeningPopUps() {
    if (m_DataStorage.m_NotFirstTimeInGame) {
        OfferDailyReward();
        ShowNewsOfTheDay();
        return;
    }
    BtnTrain();
    m_DataStorage.m_NotFirstTimeInGame = true;
    m_DataStorage.SaveData();
}

// A new day is offered by the opening that finds it: many a player opens the hub only once in a run.
void MainMenuUI::OfferDailyReward() {
    TimeControlInstance& day = *TimeControl::m_Main->m_TimeInstances.at(timer::kDailyReward);
    if (m_DataStorage.m_GotDailyReward) {
        if (!day.IsOver()) return;
        m_DataStorage.m_DayNumInGame = (m_DataStorage.m_DayNumInGame + 1) % Contents::kRewardDays;
    }
    day.Reset();
    m_DataStorage.m_GotDailyReward = true;
    m_DataStorage.SaveData();
    UISystem::ShowUI("DailyRewardUI");
}

void MainMenuUI::ShowNewsOfTheDay() {
    const auto showOnce = [this](bool& shown, bool arrived, const char* screen) {
        if (shown || !arrived) return false;
        shown = true;
        m_DataStorage.SaveData();
        UISystem::ShowUI(screen);
        return true;
    };
    if (showOnce(m_DataStorage.m_DailyMatchMenuUI, CheckDailyMatch::m_Main->m_GotMatchData, "DailyMatchUI")) return;
    showOnce(m_DataStorage.m_DailyMessageMenuUI, CheckServerMessage::m_Main->m_GotData, "DailyMessageUI");
}

}  // namespace pelmora
