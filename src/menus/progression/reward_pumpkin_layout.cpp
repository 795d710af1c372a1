/*
 * Assembles a reward box on a given widget and hands the component its parts, with the prize image
 * hidden until the box bursts.
 */
#include "engine/audio/audio_source.h"
#include "menus/progression/reward_pumpkin.h"
#include "ui/kit/widget.h"

namespace pelmora {

RewardPumpkin_A& AddRewardBox(Widget place, float side) {
    auto& box = place.Add<RewardPumpkin_A>();
    box.m_light = place.Stack().Overlay().Rays(760, theme::kGold.WithAlpha(0.75f));
    box.m_MainImage = place.Icon("rewards/box-closed", side).Named("chest");
    box.m_OpenPicture = FindPicture("rewards/box-open");
    // Order matters: activation plays the front emitter and the burst plays the back one.
    box.m_Particles = {AddParticles(place.Owner(), "twinkle"), AddParticles(place.Owner(), "treasure")};
    const Widget prize = place.Icon("", 200).Named("prize").Shown(false);
    prize.Owner().position.y = 150;
    box.m_RewardImage = prize;
    place.Add<Animator>("reward-box");
    place.Add<AudioSource>("pop4");
    return box;
}

}  // namespace pelmora
