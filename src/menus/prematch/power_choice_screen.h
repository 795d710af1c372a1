#pragma once

#include "data/data_storage.h"
#include "engine/scene/component.h"

namespace pelmora {

/// A screen that holds a PowerSelectPanel and does not go on to a match before the powers are settled.
class PowerChoiceScreen : public Component {
public:
    bool WatchPowerReward();
    /// Gives a random power, chooses it, and proceeds a moment later.
    void HandleGetPowerReward();

protected:
    /// Call it on the first frame.
    void SubscribeToPowerReward();
    /// True when a power is chosen. Otherwise it asks for a choice or, with none in stock, offers one for a video.
    bool RequirePowerChoice();
    /// What follows the offer, whether it was declined or has been paid.
    virtual void Proceed() = 0;

    DataStorage& m_DataStorage = Shared<DataStorage>();
};

}  // namespace pelmora
