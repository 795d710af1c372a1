/*
 * Plays clips on a pool of voices, each with a channel on the sound card, and tracks their time
 * itself when there is no card. Play hands out an id by which later calls find the voice; once the
 * voice has ended or been stopped, they do nothing. EndFrame has to run every frame, since it
 * carries out fades and frees finished voices.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// The time in which a stopped voice falls from a fade level of 1 to 0; a frame of 0.02 s takes off
// a quarter.
constexpr float kFadeSeconds = 0.08f;

}  // namespace

void Audio::Open() {
    m_Card = SoundCard::Open();
    if (!m_Card) Log("No sound card was found; the game runs silent.");
}

VoiceId Audio::Play(const AudioClip& clip, const Playback& playback) {
    Voice* voice = clip ? Claim() : nullptr;
    // Reached for an empty clip, or when no voice can be claimed.
    if (!voice) return VoiceId::None;
    const VoiceId id{++m_StartedCount};
    *voice = {Voice::State::Playing, id, clip, playback};
    ApplyLevels(*voice);
    if (m_Card) m_Card->Start(ChannelOf(*voice), clip, playback.loop);
    if (m_Observer) m_Observer(clip, {playback.volume * m_Volume, playback.pitch, playback.loop});
    return id;
}

void Audio::Adjust(VoiceId id, float volume, float pitch) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->playback.volume = volume;
    voice->playback.pitch = pitch;
    ApplyLevels(*voice);
}

void Audio::SetPaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->state = paused ? Voice::State::Paused : Voice::State::Playing;
    if (m_Card) m_Card->SetPaused(ChannelOf(*voice), paused);
}

void Audio::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    // The sound only starts to fade here. Its id is dropped at once, so the caller can no longer
    // adjust, pause or find it.
    voice->state = Voice::State::Fading;
    voice->id = VoiceId::None;
}

bool Audio::IsPlaying(VoiceId id) const {
    return std::ranges::any_of(m_Voices,
                               [&](const Voice& v) { return v.state == Voice::State::Playing && v.id == id; });
}

bool Audio::IsPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(m_Voices,
                               [&](const Voice& v) { return v.state == Voice::State::Playing && v.clip == clip; });
}

void Audio::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    for (const Voice& voice : m_Voices) {
        // Paused and fading voices are included, so a paused one resumes at the new volume.
        if (voice.state != Voice::State::Free) ApplyLevels(voice);
    }
}

void Audio::EndFrame() {
    for (Voice& voice : m_Voices) {
        if (voice.state == Voice::State::Free || voice.state == Voice::State::Paused) continue;
        if (!Advance(voice, RealDeltaTime())) Release(voice);
    }
}

Audio::Voice* Audio::Find(VoiceId id) {
    // Fading voices carry None too, so a search for it could return one of them.
    if (id == VoiceId::None) return nullptr;
    const auto found = std::ranges::find(m_Voices, id, &Voice::id);
    return found == m_Voices.end() ? nullptr : &*found;
}

Audio::Voice* Audio::Claim() {
    Voice* oldest = nullptr;
    for (Voice& voice : m_Voices) {
        if (voice.state == Voice::State::Free) return &voice;
        // A loop is not cut off unless it is already fading. Among the rest the lowest id goes
        // first, as Play counts upwards. If every voice is a loop still in use, the result is null
        // and the new sound is dropped.
        const bool expendable = !voice.playback.loop || voice.state == Voice::State::Fading;
        if (expendable && (!oldest || voice.id < oldest->id)) oldest = &voice;
    }
    if (oldest) Release(*oldest);
    return oldest;
}

void Audio::ApplyLevels(const Voice& voice) {
    if (m_Card) m_Card->Adjust(ChannelOf(voice), voice.playback.volume * voice.fade * m_Volume, voice.playback.pitch);
}

bool Audio::Advance(Voice& voice, float seconds) {
    if (voice.state == Voice::State::Fading) {
        // Let go only after a whole frame at zero, so that the card has finished its own ramp.
        if (voice.fade == 0) return false;
        voice.fade = Clamp01(voice.fade - seconds / kFadeSeconds);
        ApplyLevels(voice);
    }
    // With a card, the card decides when the clip is finished.
    if (m_Card) return m_Card->Feed(ChannelOf(voice));
    // Pitch speeds up the count as it does the sound: a 2 s clip at pitch 2 ends after 1 s.
    voice.played += seconds * voice.playback.pitch;
    return voice.playback.loop || voice.played < voice.clip.Seconds();
}

void Audio::Release(Voice& voice) {
    if (m_Card) m_Card->Stop(ChannelOf(voice));
    voice = {};
}

}  // namespace engine
