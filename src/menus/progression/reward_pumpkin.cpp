/*
 * Takes a reward box from a dark silhouette to its lit closed picture in ActivateReward, and to
 * the open picture with its prize in Burst. OpenReward sets a trigger on the Animator and leaves
 * the rest to the animator's event, which calls Burst.
 */
#include "menus/progression/reward_pumpkin.h"

#include "data/sound_gallery.h"
#include "engine/audio/audio_source.h"

namespace pelmora {
namespace {

constexpr Color kUnlit = Color::Grey(0, 0.2f);

}  // namespace

void RewardPumpkin_A::OnFirstFrame() {
    m_light->SetActive(false);
    m_MainImage->color = kUnlit;
    for (const auto& particles : m_Particles) particles->SetActive(false);
    // The event's name is ignored, so whatever event this Animator raises bursts the box.
    Owner().Get<Animator>()->m_OnEvent.Subscribe({*this, [this](std::string_view) { Burst(); }});
}

void RewardPumpkin_A::ActivateReward(int type) {
    m_IsActivated = true;
    if (type == kWithFanfare) {
        Owner().Get<AudioSource>()->Play();
        m_light->SetActive(true);
    }
    m_MainImage->color = kWhite;
    m_Particles.front()->SetActive(true);
    m_Particles.front()->Play();
    Owner().Get<Animator>()->SetTrigger("activate");
}

void RewardPumpkin_A::OpenReward() {
    Owner().Get<Animator>()->SetTrigger("open");
}

void RewardPumpkin_A::Burst() {
    m_MainImage->picture = m_OpenPicture;
    m_RewardImage->SetActive(true);
    m_light->SetActive(true);
    m_Particles.back()->SetActive(true);
    m_Particles.back()->Play();
    SoundGallery::PlaySound("You Win (1)");
}

}  // namespace pelmora
