#include "match/powers/powers_control.h"

#include "data/sound_gallery.h"
#include "match/match_peer.h"
#include "match/screens/soccer_in_game_ui.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kExtraTime = 10;

}  // namespace

void PowersControl::UseSlotPower(int slotNum) {
    const int powerNum = m_DataStorage.PowerNums.at(slotNum);
    if (m_PowerSlotUsed[slotNum] || IsBusy() || powerNum == power::kNone) return;
    UsePower(powerNum);
    m_PowerSlotUsed[slotNum] = true;
    m_ActiveSlot = slotNum;
    int& stock = m_DataStorage.PowerCounts.at(powerNum);
    stock = std::max(stock - 1, 0);
}

void PowersControl::UsePower(int powerNum) {
    if (IsBusy()) return;
    SoundGallery::PlaySound("win3");
    if (!InList(powerNum, kDurations)) return;
    ApplyPower(powerNum, true);
    if (auto* peer = MatchPeer::Online()) peer->SendPower(powerNum);
}

void PowersControl::ApplyPower(int powerNum, bool selfCalled) {
    SoccerGameControl& match = *SoccerGameControl::m_Main;
    m_ActivePower = powerNum;
    m_PowerUsingTeam = selfCalled ? m_GameplayData.m_MyTeam : 1 - m_GameplayData.m_MyTeam;

    if (powerNum == power::kClockBack) match.m_MatchTime -= kExtraTime;
    if (powerNum == power::kFreeze) match.m_Teams[m_PowerUsingTeam]->m_OtherTeam->SetPlayersFreeze();
    if (SoccerInGameUI::Current) SoccerInGameUI::Current->ShowPower(powerNum);
    if (InList(powerNum, kDurations)) Run(Co_EndPower(kDurations[powerNum]));
}

void PowersControl::RespondPower(int num) {
    if (m_ActivePower == power::kNone) ApplyPower(num, false);
}

Routine PowersControl::Co_EndPower(float duration) {
    m_IsUsingPower = true;
    co_await Seconds(duration);
    m_IsUsingPower = false;
    m_ActivePower = power::kNone;
}

}  // namespace pelmora
