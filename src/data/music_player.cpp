/*
 * Gives a scene one looping music source and keeps it in step with the saved mute setting.
 * HandleMute runs at creation only when the game is muted, and again shortly after the first
 * frame, when it plays or stops the source. StopMusic and StartMusic touch the source alone and
 * leave the shared volume as it is.
 */
#include "data/music_player.h"

#include "engine/scene/object.h"

namespace pelmora {
namespace {

constexpr float kStartDelay = 0.1f;

}  // namespace

void MusicPlayer::OnCreate() {
    Current = this;
    // Silence cannot wait for the music's start: the scene's first sounds come before it.
    if (m_DataStorage.MuteMusic) HandleMute();
}

void MusicPlayer::OnFirstFrame() {
    After(kStartDelay, &MusicPlayer::HandleMute);
}

void MusicPlayer::HandleMute() {
    Shared<Audio>().SetVolume(m_DataStorage.MuteMusic ? 0 : 1);
    if (m_DataStorage.MuteMusic) {
        MyAudio.Stop();
    } else {
        MyAudio.Play();
    }
}

void MusicPlayer::StopMusic() {
    MyAudio.Stop();
}

void MusicPlayer::StartMusic(int num) {
    // A number outside the list makes at() throw before the current clip is replaced.
    MyAudio.clip = Musics.at(num);
    MyAudio.Play();
}

MusicPlayer& AddMusicPlayer(Object& scene, std::string_view tune) {
    Object& object = scene.AddChild("MusicPlayer");
    auto& source = object.Add<AudioSource>(tune);
    source.loop = true;
    return object.Add<MusicPlayer>(source);
}

}  // namespace pelmora
