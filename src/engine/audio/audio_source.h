#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds for its object: `object.Add<AudioSource>("post")`.
/// A loop ends when the source stops running; any other sound rings out, even through a change of scene.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnFirstFrame = false;

    AudioSource() = default;
    explicit AudioSource(std::string_view clipName) : clip(clipName) {}

    /// Plays `clip` from its start, in place of what Play() started before.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    /// Plays a clip once, over whatever else is playing, at the source's pitch and a share of its volume.
    void PlayOneShot(const AudioClip& sound, float share = 1) const;

    float Volume() const { return m_Volume; }
    float Pitch() const { return m_Pitch; }
    void SetVolume(float volume);
    void SetPitch(float pitch);

private:
    void OnFirstFrame() override;
    void OnDisable() override { StopLoop(); }
    void OnDestroy() override { StopLoop(); }

    void StopLoop();

    Audio& m_Audio = Shared<Audio>();
    VoiceId m_Voice = VoiceId::None;
    bool m_VoiceLoops = false;
    float m_Volume = 1, m_Pitch = 1;
};

}  // namespace engine
