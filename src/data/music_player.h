#pragma once

#include <string_view>
#include <vector>

#include "data/data_storage.h"
#include "engine/audio/audio_source.h"

namespace pelmora {

/// Plays the scene's music and applies the saved mute setting, which silences every other sound too.
class MusicPlayer final : public Component {
public:
    static inline Handle<MusicPlayer> Current;

    std::vector<AudioClip> Musics = AudioClip::Tunes();
    AudioSource& MyAudio;

    explicit MusicPlayer(AudioSource& source) : MyAudio(source) {}

    /// Call after changing `DataStorage::MuteMusic`.
    void HandleMute();
    void StopMusic();
    void StartMusic(int num);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    DataStorage& m_DataStorage = Shared<DataStorage>();
};

/// Gives a scene its music: "menu" or "match".
MusicPlayer& AddMusicPlayer(Object& scene, std::string_view tune);

}  // namespace pelmora
