/*
 * Spends, applies and times the powers. A slot goes through UseSlotPower and UsePower to
 * ApplyPower, which also serves a power from the other phone by way of RespondPower. Co_EndPower
 * then clears m_ActivePower, and until that happens IsBusy turns away further use.
 */
#include "match/powers/powers_control.h"

#include "data/sound_gallery.h"
#include "match/match_peer.h"
#include "match/screens/soccer_in_game_ui.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kExtraTime = 10;

}  // namespace

// The choice outlives the stock: a retry or a rematch keeps the slots of a match that spent it.
bool PowersControl::CanUseSlot(int slotNum) const {
    const int powerNum = m_DataStorage.PowerNums.at(slotNum);
    // `at` throws for a slot outside 0 to 2, so UseSlotPower can index plainly once this has
    // passed.
    return !m_PowerSlotUsed.at(slotNum) && InList(powerNum, m_DataStorage.PowerCounts) &&
           m_DataStorage.PowerCounts[powerNum] > 0;
}

void PowersControl::UseSlotPower(int slotNum) {
    if (!CanUseSlot(slotNum) || IsBusy()) return;
    const int powerNum = m_DataStorage.PowerNums[slotNum];
    UsePower(powerNum);
    m_PowerSlotUsed[slotNum] = true;
    m_ActiveSlot = slotNum;
    --m_DataStorage.PowerCounts[powerNum];
}

void PowersControl::UsePower(int powerNum) {
    if (IsBusy()) return;
    SoundGallery::PlaySound("win3");
    if (!InList(powerNum, kDurations)) return;
    ApplyPower(powerNum, true);
    // Sent from here and not from ApplyPower, or a power received from the other phone would be
    // sent straight back.
    if (auto* peer = MatchPeer::Online()) peer->SendPower(powerNum);
}

void PowersControl::ApplyPower(int powerNum, bool selfCalled) {
    SoccerGameControl& match = *SoccerGameControl::m_Main;
    m_ActivePower = powerNum;
    // Teams are 0 and 1, so 1 minus his own is the other: for team 1 it gives 0.
    m_PowerUsingTeam = selfCalled ? m_GameplayData.m_MyTeam : 1 - m_GameplayData.m_MyTeam;

    // Either phone's power takes ten seconds off this match's clock, whichever team used it.
    if (powerNum == power::kClockBack) match.m_MatchTime -= kExtraTime;
    if (powerNum == power::kFreeze) match.m_Teams[m_PowerUsingTeam]->m_OtherTeam->SetPlayersFreeze();
    if (SoccerInGameUI::Current) SoccerInGameUI::Current->ShowPower(powerNum);
    if (InList(powerNum, kDurations)) Run(Co_EndPower(kDurations[powerNum]));
}

void PowersControl::RespondPower(int num) {
    // A power that arrives while another is active is dropped, not queued.
    if (m_ActivePower == power::kNone) ApplyPower(num, false);
}

Routine PowersControl::Co_EndPower(float duration) {
    m_IsUsingPower = true;
    co_await Seconds(duration);
    m_IsUsingPower = false;
    m_ActivePower = power::kNone;
}

}  // namespace pelmora
