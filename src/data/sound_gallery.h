#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/prelude.h"
#include "engine/audio/audio_source.h"

namespace pelmora {

/// Plays the scene's sound effects by name. With no gallery, or a name that it lacks, nothing plays.
class SoundGallery final : public Component {
public:
    static inline Handle<SoundGallery> MainSoundGallery;

    std::vector<AudioClip> sounds;
    /// A clip whose name is already taken is keyed by the name followed by its position in `sounds`.
    std::map<std::string, AudioClip, std::less<>> SoundList;

    SoundGallery(AudioSource& source, std::vector<AudioClip> clips) : sounds(std::move(clips)), m_Source(source) {}

    static void PlaySound(std::string_view sound);
    static void PlaySound(std::string_view sound, float pitch);
    /// How many sounds have been asked for so far.
    static int PlayCount() { return m_PlayCount; }

private:
    static inline int m_PlayCount = 0;

    void OnCreate() override;

    AudioSource& m_Source;
};

/// Gives a scene its gallery, with every sound effect of the game.
SoundGallery& AddSoundGallery(Object& scene);

}  // namespace pelmora
