#pragma once

#include "data/data_storage.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// A screen that shows the two sides, holds a PowerSelectPanel and does not go on to a match before the powers are
/// settled.
class PowerChoiceScreen : public Component {
public:
    /// The player's, then the opponent's. A side's `m_PlayerSquads` holds all that is seen of it.
    std::array<Handle<Image>, 2> m_PlayerLogos;
    std::array<Handle<Label>, 2> m_PlayerNames;
    std::array<Handle<Object>, 2> m_PlayerSquads;

    bool WatchPowerReward();
    /// Gives a random power, chooses it, and proceeds a moment later.
    void HandleGetPowerReward();

protected:
    void ShowPlayer();
    void ShowOpponent();

    /// Call it on the first frame.
    void SubscribeToPowerReward();
    /// True when a power is chosen. Otherwise it asks for a choice or, with none in stock, offers one for a video.
    bool RequirePowerChoice();
    /// What follows the offer, whether it was declined or has been paid.
    virtual void Proceed() = 0;

    DataStorage& m_DataStorage = Shared<DataStorage>();

private:
    void ShowSide(int side, std::string_view name, Picture logo);
};

/// The two sides, face to face. Returns the place of the opponent, who is hidden until the screen shows him.
Widget AddLineUps(PowerChoiceScreen& ui, Widget parent);

}  // namespace pelmora
