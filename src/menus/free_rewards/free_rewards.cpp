#include "menus/free_rewards/free_rewards.h"

#include "data/data_storage.h"
#include "engine/text/unicode.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kCoinVideos = 4, kPowerVideos = 3;
constexpr int kMinutesInHour = 60;

}  // namespace

TimeControlInstance& TimerTitled(const char* title) {
    return *TimeControl::m_Main->m_TimeList.at(title);
}

std::string CountdownText(TimeSpan left) {
    // A begun minute counts as a whole one, and a full hour of them is carried: "12 h 0 min", never "11 h 60 min".
    const int begunMinutes = static_cast<int>(std::ceil(left.TotalMinutes()));
    const int hours = begunMinutes / kMinutesInHour, minutes = begunMinutes % kMinutesInHour;
    if (!IsPersian()) return Localize("free.countdown", hours, minutes);
    return InDisplayOrder(fmt::format("ﻪﻘﯿﻗﺩ {} و ﺖﻋﺎﺳ {}", minutes, hours));
}

VideoCycle VideoCycle::FreeCoins() {
    return {Shared<DataStorage>().VideoCountSeen, kCoinVideos, timer::kFreeCoins, timer::kFreeCoinsTitle};
}

VideoCycle VideoCycle::FreePower() {
    return {Shared<DataStorage>().m_PowersVideoCountSeen, kPowerVideos, timer::kFreePower, timer::kFreePowerTitle};
}

bool VideoCycle::IsAvailable() const {
    if (m_Seen < m_Length) return true;
    TimeControlInstance& wait = TimerTitled(m_Title);
    if (!wait.IsOver()) return false;

    Log("ReachedEnd");
    // Saved before the timer's new start is, or a crash in between would cost the player a second wait.
    m_Seen = 0;
    Shared<DataStorage>().SaveData();
    wait.Reset();
    return true;
}

void VideoCycle::CountVideo() const {
    if (++m_Seen >= m_Length) TimeControl::m_Main->m_TimeInstances.at(m_Position)->Reset();
}

void GrantFreeCoins() {
    VideoCycle::FreeCoins().CountVideo();
    Shared<DataStorage>().EarnCoin(kFreeCoinAmount);
    UISystem::ShowCoinReward(kFreeCoinAmount);
}

}  // namespace pelmora
