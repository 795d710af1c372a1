/*
 * Plays one main sound through the shared Audio and remembers it by its voice id. Volume and pitch
 * are kept here as well, so they outlast a voice and go with the next Play().
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::Play() {
    // The old voice must end before its id is overwritten, or a loop would sound on with nothing
    // able to stop it.
    Stop();
    // Nothing would be left to end the loop.
    if (loop && IsDestroyed()) return;
    m_Voice = m_Audio.Play(clip, {m_Volume, m_Pitch, loop});
    // Remembered apart from `loop`, which is public and may change while the voice sounds.
    m_VoiceLoops = loop;
}

void AudioSource::Pause() {
    m_Audio.SetPaused(m_Voice, true);
}

void AudioSource::Resume() {
    m_Audio.SetPaused(m_Voice, false);
}

void AudioSource::Stop() {
    m_Audio.Stop(m_Voice);
}

bool AudioSource::IsPlaying() const {
    return m_Audio.IsPlaying(m_Voice);
}

// The voice id is dropped, so later changes to the source do not reach this sound. With a volume
// of 0.5 and a share of 0.5 it starts at 0.25.
void AudioSource::PlayOneShot(const AudioClip& sound, float share) const {
    m_Audio.Play(sound, {m_Volume * share, m_Pitch});
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    m_Audio.Adjust(m_Voice, m_Volume, m_Pitch);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    m_Audio.Adjust(m_Voice, m_Volume, m_Pitch);
}

void AudioSource::OnFirstFrame() {
    if (playOnFirstFrame) Play();
}

void AudioSource::StopLoop() {
    // A paused sound would never ring out either.
    if (m_VoiceLoops || !IsPlaying()) Stop();
}

}  // namespace engine
