#pragma once

#include <vector>

#include "data/prelude.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/render/particle_emitter.h"

namespace pelmora {

class Widget;

/// One lucky box: a shadow until it is activated, and then a chest that can burst open.
class RewardPumpkin_A final : public Component {
public:
    static constexpr int kWithFanfare = 0, kQuietly = 1;

    Handle<Image> m_MainImage, m_RewardImage;
    Handle<Object> m_light;
    /// The first greets the box, the last is its burst.
    std::vector<Handle<ParticleEmitter>> m_Particles;
    Picture m_OpenPicture;
    bool m_IsActivated = false;

    void ActivateReward(int type);
    void OpenReward();

private:
    void OnFirstFrame() override;
    void Burst();
};

/// Makes `place` a box with a chest of that side in it.
RewardPumpkin_A& AddRewardBox(Widget place, float side);

}  // namespace pelmora
