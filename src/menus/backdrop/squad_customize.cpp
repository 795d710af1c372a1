/*
 * Builds the posing squad of a menu preview from its kit, footballer and accessory numbers.
 * Changing a number shows nothing by itself: CreatePlayer rebuilds one slot and CreateTeam all of
 * them.
 */
#include "menus/backdrop/squad_customize.h"

#include "match/figure/outfit.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr std::array kPoseOfSlot{"pose-1", "pose-3", "pose-2"};

}  // namespace

SquadCustomize& SquadCustomize::Own() {
    return *UISystem::m_Main->m_SquadSettings[kOwn];
}

SquadCustomize& SquadCustomize::Opponent() {
    return *UISystem::m_Main->m_SquadSettings[kOpponent];
}

void SquadCustomize::CreateTeam() {
    for (int slot = 0; slot < kSquadSize; ++slot) CreatePlayer(slot);
}

void SquadCustomize::CreatePlayer(int num) {
    Handle<Object>& figure = m_Players.at(num);
    if (figure) figure->Destroy();

    const Outfit outfit{m_KitNum, m_PlayerNums[num], num, m_GloveNum, m_ShoeNum, m_ArmNum, m_WrestNum};
    PlayerBody& body = CreateFigure(outfit, *m_PlayerPoints[num]);
    body.m_Animator->SetTrigger(kPoseOfSlot[num]);
    // Kept so that the next rebuild can destroy this figure, and so that SquadPlacement can stop
    // its animation.
    figure = body.Owner();
}

void SquadCustomize::SetBall(int num) {
    m_BallSprite->picture = m_Content.m_Balls.at(num).m_Icon;
}

void SquadCustomize::ShowSide(int kit, const SquadNumbers& players) {
    m_KitNum = kit;
    // Given the saved list, this follows later changes to it; the kit number is a plain copy.
    m_PlayerNums = players;
    CreateTeam();
}

void SquadCustomize::ShowSavedSquad() {
    // The accessories are set first because ShowSide rebuilds the figures at once.
    m_GloveNum = m_DataStorage.m_GKGlovesNum;
    m_ShoeNum = m_DataStorage.m_ShoesNum;
    m_ArmNum = m_DataStorage.m_ArmNum;
    m_WrestNum = m_DataStorage.m_WristNum;
    ShowSide(m_DataStorage.m_KitNumber, m_DataStorage.m_PlayersNumber);
    SetBall();
}

}  // namespace pelmora
