#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The system's sound output: a fixed number of channels, each playing one clip at a time.
/// Short clips are decoded once and kept; long ones are decoded a little ahead of the speaker.
class SoundCard {
public:
    static constexpr std::size_t kChannelCount = 32;

    /// Empty when there is no sound card.
    static std::unique_ptr<SoundCard> Open();
    ~SoundCard();

    /// Replaces what the channel plays. A clip that cannot be read is logged once and stays silent.
    void Start(std::size_t channel, const AudioClip& clip, bool loop);
    void Stop(std::size_t channel);
    void SetPaused(std::size_t channel, bool paused);
    void Adjust(std::size_t channel, float volume, float pitch);

    /// Keeps a long clip supplied. False once the channel has played to its end.
    bool Feed(std::size_t channel);

private:
    struct State;

    explicit SoundCard(std::unique_ptr<State> state);

    std::unique_ptr<State> m_State;
};

}  // namespace engine
