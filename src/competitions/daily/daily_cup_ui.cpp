/*
 * Runs the daily cup screen: it loads the board once on creation, refreshes the countdown each
 * frame and pays the prize in the evening. ShowBoard finds the player's own row and sets getReward
 * and m_RewardCount, from which ShowPanels and BtnGetReward work. The date of the last payment is
 * kept in DataStorage, so reopening the screen doesn't offer the prize again that day.
 */
#include "competitions/daily/daily_cup_ui.h"

#include <algorithm>

#include "backend/web/db_daily_cup.h"
#include "data/sound_gallery.h"
#include "engine/device/device.h"
#include "engine/text/unicode.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// Between these hours the countdown stands at zero and no prize is offered yet.
constexpr int kClosingHour = 21, kPrizeHour = 22;

DateTime Now() {
    return Shared<Device>().Now();
}

bool IsPrizeTime() {
    return Now().Hour() >= kPrizeHour;
}

}  // namespace

Routine DailyCupUI::Co_LoadData() {
    const Handle<DBDailyCup> cup = DBDailyCup::m_Main;
    ShowPanels();
    cup->GetRanks();
    while (!cup->m_CompleteData) co_await NextFrame();

    if (cup->m_ResievedData) ShowBoard(cup->m_TopPlayersList);
    m_Spinner->SetActive(false);
    m_Rows->SetActive(m_LoadedOnce);
    m_EmptyState->SetActive(!m_LoadedOnce);
    ShowPanels();
}

void DailyCupUI::ShowBoard(const std::vector<LeaderBoardData>& board) {
    for (int place = 0; place < std::ssize(board); ++place) {
        const LeaderBoardData& entry = board[place];
        // Without the test for an empty e-mail, an entry that has none would match a player who
        // has none.
        const bool own = !entry.m_PlayerEmail.empty() && entry.m_PlayerEmail == m_PlayerData.m_PlayerEmail;
        // The checked at() throws if the board has more entries than rows, which keeps the plain
        // indexing below in range.
        m_HigherRankNames.at(place)->SetText(ShapeRightToLeft(entry.m_PlayerName));
        m_HigherRankCount[place]->SetNumber(entry.m_DailyWins);
        m_RankButtons[place]->SetOwn(own);
        m_RankButtons[place]->Owner().Get<Element>()->alpha = 1;
        // The first match wins, so a player listed twice gets the better prize. Only places within
        // kPrizes count: index 1 gives 120 coins, index 3 nothing.
        if (own && !getReward && InList(place, kPrizes)) {
            getReward = true;
            m_RewardCount = kPrizes[place];
        }
    }
    m_LoadedOnce = true;
}

void DailyCupUI::ShowPanels() {
    m_CupTimePanel->SetActive(!IsPrizeTime());
    m_CupEndPanel->SetActive(IsPrizeTime());
    m_RewardButton->SetActive(IsPrizeDue());
    m_RewardText->SetNumber(m_RewardCount);
}

void DailyCupUI::ShowCountdown() {
    if (IsPrizeTime()) return;
    // Whole seconds keep the display from running one behind: at 20:59:58.7 it shows 2 seconds
    // left, where the unrounded 1.3 would show 1. After the closing hour max() holds it at zero.
    const TimeSpan wholeSeconds = TimeSpan::FromSeconds(std::floor(Now().TimeOfDay().TotalSeconds()));
    const TimeSpan left = std::max(TimeSpan::FromHours(kClosingHour) - wholeSeconds, TimeSpan());
    m_CupTimeText->SetText(fmt::format("{:02} : {:02} : {:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

// Only a later day counts, so setting the clock back brings no second prize.
bool DailyCupUI::IsPrizeDue() const {
    // A stored date that can't be parsed falls back to a default DateTime instead of failing.
    const DateTime lastPaid = DateTime::Parse(m_DataStorage.m_DailyCupPrizeDate).value_or(DateTime());
    return getReward && IsPrizeTime() && Now().Date() > lastPaid;
}

void DailyCupUI::BtnGetReward() {
    // Checked again on the tap, as the button's visibility dates from the last ShowPanels.
    if (!IsPrizeDue()) return;
    // The flag and the date are set before the coins are paid, so a repeated call stops at the
    // check above.
    getReward = false;
    m_DataStorage.m_DailyCupPrizeDate = Now().Date().ToText();
    m_DataStorage.EarnCoin(m_RewardCount);
    m_RewardButton->SetActive(false);
    UISystem::ShowCoinReward(m_RewardCount);
}

void DailyCupUI::BtnBack() {
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

}  // namespace pelmora
