#pragma once

#include "match/footballer/soccer_player.h"

namespace pelmora {

class Joystick;

/// Turns the touch controls and the keyboard into the inputs of the footballer whom the player drives.
class PlayerControl final : public Component {
public:
    Handle<SoccerPlayer> m_TargetPlayer;

    explicit PlayerControl(SoccerPlayer& player) : m_TargetPlayer(player) {}

    void UpdateControl();

private:
    void AddKeys(const Joystick& joystick);
};

}  // namespace pelmora
