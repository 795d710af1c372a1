/*
 * Tests named sound effects, the scene's music and muting by listening to the shared Audio. The
 * fixture's observer notes the name and pitch of what is played, and the tests compare those lists
 * with what they asked for.
 */
#include <gmock/gmock.h>

#include "data/music_player.h"
#include "data/sound_gallery.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        Shared<Audio>().SetObserver([this](const AudioClip& clip, const Playback& playback) {
            // Sound played at volume 0 counts as silence, so the mute test can expect an empty
            // list.
            if (playback.volume == 0) return;
            m_Heard.emplace_back(clip.Name());
            m_Pitches.push_back(playback.pitch);
        });
    }

    std::vector<std::string> m_Heard;
    std::vector<float> m_Pitches;
};

TEST_F(SoundTest, TheGalleryHoldsEverySoundThatTheGameAsksFor) {
    const std::vector<std::string> names{"button32",   "pop1",        "pop4",   "Click",     "You Win (1)", "LevelLose",
                                         "win3",       "beep05",      "Coin1",  "Button8",   "Btn1",        "kick-pass",
                                         "kick-shot",  "catch",       "slide",  "post",      "net",         "goal",
                                         "whistle",    "whistle-end", "crowd",  "technique", "freeze",      "ice-break",
                                         "wheel-tick", "level-up",    "splash", "count"};
    AddSoundGallery(SceneRoot());
    for (const std::string& name : names) SoundGallery::PlaySound(name);
    // An unknown name plays nothing, so a sound absent from the gallery leaves a gap that this
    // comparison shows.
    EXPECT_EQ(m_Heard, names);
}

TEST_F(SoundTest, ARepeatedNameGetsItsPositionAndAnUnknownOnePlaysNothing) {
    // There is no gallery yet, and the call has to pass without a sound.
    SoundGallery::PlaySound("Click");
    const AudioClip click("Click"), pop("pop1");
    Object& object = SceneRoot().AddChild("gallery");
    // The first "Click", at position 1, keeps its plain name and the second, at position 2,
    // answers to "Click2". That is why "Click1" below finds nothing. The clip itself is still
    // called "Click" when heard.
    object.Add<SoundGallery>(object.Add<AudioSource>(), std::vector{pop, click, click});
    SoundGallery::PlaySound("Click2", 1.5f);
    SoundGallery::PlaySound("Click1");
    SoundGallery::PlaySound("pop1");
    EXPECT_THAT(m_Heard, ElementsAre("Click", "pop1"));
    EXPECT_THAT(m_Pitches, ElementsAre(1.5f, 1.f));
}

TEST_F(SoundTest, TheMusicStartsAMomentIntoTheSceneAndCanBeChanged) {
    MusicPlayer& player = AddMusicPlayer(SceneRoot(), "menu");
    // The music has to start between 0.05 and 0.15 seconds into the scene.
    RunSeconds(0.05f);
    EXPECT_THAT(m_Heard, IsEmpty());
    RunSeconds(0.1f);
    player.StartMusic(1);
    EXPECT_THAT(m_Heard, ElementsAre("menu", "match"));
    EXPECT_FALSE(Shared<Audio>().IsPlaying(AudioClip("menu")));
}

TEST_F(SoundTest, MuteSilencesASceneFromItsFirstMomentUntilItIsSwitchedOff) {
    Shared<DataStorage>().MuteMusic = true;
    AddSoundGallery(SceneRoot());
    SoundGallery::PlaySound("splash");
    AddMusicPlayer(SceneRoot(), "match");
    // This source plays by itself, without the gallery, and must be silenced as well.
    Make<AudioSource>("whistle").playOnFirstFrame = true;
    RunSeconds(1);
    EXPECT_THAT(m_Heard, IsEmpty());

    Shared<DataStorage>().MuteMusic = false;
    // Tells the music player that the flag has changed. The splash and the whistle from the muted
    // time are not made up for.
    MusicPlayer::Current->HandleMute();
    SoundGallery::PlaySound("button32");
    EXPECT_THAT(m_Heard, ElementsAre("match", "button32"));
}

}  // namespace
}  // namespace pelmora
