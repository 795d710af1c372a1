#pragma once

#include "data/prelude.h"
#include "engine/canvas/image.h"

namespace pelmora {

/// Offers a video that grants nothing. No screen opens it.
class RandomRewardUI final : public Component {
public:
    Handle<Image> m_TimePanel;

    void BtnWatchVideo();
    void BtnClose();
    void HandleGetRandomReward() {}

private:
    void OnFirstFrame() override;
};

void BuildRandomRewardUI(Object& root);

}  // namespace pelmora
