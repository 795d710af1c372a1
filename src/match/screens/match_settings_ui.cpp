/*
 * Picks a stadium and a ball at random and spins an arrow for each pick. Co_Spin sets the order of
 * the steps, while OnFrame turns whichever arrow m_ItemNum names as long as m_Spinning holds.
 */
#include "match/screens/match_settings_ui.h"

#include <algorithm>

#include "engine/core/random.h"

namespace pelmora {
namespace {

constexpr float kFullSpin = 1440, kHalfTurn = 180, kNearlyAtRest = 50, kSlowing = 0.6f, kSuspense = 2;

}  // namespace

void MatchSettingsUI::OnCreate() {
    Draw();
    Run(Co_Spin());
}

void MatchSettingsUI::OnFrame() {
    if (!m_Spinning) return;
    // Shrinks by a share of itself, so the arrow slows as it nears rest: at 0.1 s a frame 1440
    // becomes 1353.6. A frame longer than 1 / 0.6 s would make the factor negative, hence the
    // floor at 0.
    m_ArrowRotation = std::max(m_ArrowRotation * (1 - kSlowing * DeltaTime()), 0.f);
    (m_ItemNum == 0 ? m_ArrowBase1 : m_ArrowBase2)->rotation.z = m_ArrowRotation + m_DeltaAngle;
}

void MatchSettingsUI::Draw() {
    m_SelectField = RandomInt(0, 2);
    m_SelectBall = RandomInt(0, 2);
}

void MatchSettingsUI::WindUp(int pick) {
    m_ArrowRotation = kFullSpin;
    m_DeltaAngle = pick == 1 ? 0 : kHalfTurn;
}

Routine MatchSettingsUI::Co_Spin() {
    co_await Seconds(kSuspense);
    Draw();
    WindUp(m_SelectField);
    m_Spinning = true;
    while (m_ArrowRotation > kNearlyAtRest) co_await NextFrame();

    // Holds the second arrow still through its suspense.
    m_Spinning = false;
    m_ItemNum = 1;
    WindUp(m_SelectBall);
    co_await Seconds(kSuspense);
    m_Spinning = true;
}

}  // namespace pelmora
