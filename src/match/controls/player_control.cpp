/*
 * Fills one footballer's inputs from the touch controls and then from the keys. UpdateControl
 * assigns the touch values and AddKeys adds to them, so the touch part must come first or it would
 * wipe out the keys. He acts on the inputs in the same update and clears them at its end, so the
 * branch for the other ball state leaves nothing stale.
 */
#include "match/controls/player_control.h"

#include "match/controls/joystick.h"

namespace pelmora {
namespace {

/// After this long a goalkeeper passes by himself.
constexpr float kLongestKeeperHold = 3;

}  // namespace

void PlayerControl::UpdateControl() {
    SoccerPlayer& player = *m_TargetPlayer;
    const Joystick& joystick = *Joystick::GeneralJoystick;

    player.m_Input_Movement = joystick.LeftStick->StickDirection;
    player.m_Input_Sprint = joystick.ButtonC->Hold;
    if (player.m_OwnBall) {
        player.m_Input_HoldShoot = joystick.ButtonA->Hold;
        player.m_Input_Pass = joystick.ButtonB->Pressed;
        player.m_Input_Technique = joystick.ButtonD->Pressed;
    } else {
        player.m_Input_Tackle = joystick.ButtonA->Pressed;
    }
    AddKeys(joystick);

    // ReadDriver afterwards copies a movement input longer than kShortestAim over this direction,
    // so a held stick still aims the forced pass.
    if (player.IsGoalKeeper() && GameTime() - player.m_GetBallTime > kLongestKeeperHold) {
        player.m_ShotDirection = Vec3(player.m_AttackDir, 0, 0);
        player.m_Input_Pass = true;
    }
}

void PlayerControl::AddKeys(const Joystick& joystick) {
    SoccerPlayer& player = *m_TargetPlayer;
    player.m_Input_Movement += joystick.KeyDirection();
    if (player.m_OwnBall) {
        player.m_Input_HoldShoot |= joystick.IsKeyHeld(Key::X);
        player.m_Input_Pass |= joystick.WasKeyPressed(Key::Z);
    } else {
        player.m_Input_Tackle |= joystick.WasKeyPressed(Key::X);
    }
    player.m_Input_Sprint |= joystick.IsKeyHeld(Key::C);
    player.m_Input_Technique |= joystick.IsKeyHeld(Key::V);
}

}  // namespace pelmora
