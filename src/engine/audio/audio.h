#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_card.h"
#include "engine/scene/scene.h"

namespace engine {

struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Names one playing of a clip. It is safe to keep: once the sound has ended, calls with it do nothing.
enum class VoiceId : std::uint32_t { None };

/// Everything that sounds. Until Open() nothing is heard, but sounds still start, last their time and end.
/// Sounds run in real time: they go on while the game is paused.
class Audio final : FrameService {
public:
    using Observer = std::function<void(const AudioClip&, const Playback&)>;

    /// Starts using the sound card; without one it says so in the log and stays silent.
    void Open();

    /// When every voice is busy the oldest sound that does not loop gives way.
    VoiceId Play(const AudioClip& clip, const Playback& playback = {});
    void Adjust(VoiceId id, float volume, float pitch);
    void SetPaused(VoiceId id, bool paused);
    /// The sound fades within a moment, since cutting it off would click.
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;
    /// Whether any voice is playing the clip.
    bool IsPlaying(const AudioClip& clip) const;

    /// The volume over all sounds, from 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    /// Told of every sound as it starts, with the volume at which it is heard.
    void SetObserver(Observer observer) { m_Observer = std::move(observer); }

private:
    struct Voice {
        enum class State { Free, Playing, Paused, Fading };

        State state = State::Free;
        VoiceId id = VoiceId::None;
        AudioClip clip;
        Playback playback;
        float played = 0;
        float fade = 1;
    };

    void EndFrame() override;

    Voice* Find(VoiceId id);
    Voice* Claim();
    std::size_t ChannelOf(const Voice& voice) const { return static_cast<std::size_t>(&voice - m_Voices.data()); }
    void ApplyLevels(const Voice& voice);
    bool Advance(Voice& voice, float seconds);
    void Release(Voice& voice);

    std::unique_ptr<SoundCard> m_Card;
    std::array<Voice, SoundCard::kChannelCount> m_Voices;
    std::uint32_t m_StartedCount = 0;
    float m_Volume = 1;
    Observer m_Observer;
};

}  // namespace engine
