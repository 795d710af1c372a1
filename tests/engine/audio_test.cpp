/*
 * Tests playback through the shared Audio, the reading of sound files, and the samples of the
 * game's own sounds. Playback is judged by running frames and asking what is still playing. The
 * last test reads each effect and tune whole and measures its loudness and its ends.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/core/data_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The highest 16-bit sample; the limits below are fractions of it.
constexpr int kFullScale = 32767;

class AudioTest : public EngineTest {
protected:
    Audio& m_Audio = Shared<Audio>();
};

TEST_F(AudioTest, ASoundLastsItsRealTimeAtItsPitchAndWaitsWhilePaused) {
    auto& source = Make<AudioSource>("goal");
    // A stopped game clock must not hold the sound back.
    SetTimeScale(0);
    source.Play();
    source.SetPitch(2);
    // Pitch 2 halves the length: a clip of 2 seconds would be run for 0.9, leaving 0.1. The paused
    // second must not use that up, and the final 0.2 seconds do.
    RunSeconds(source.clip.Seconds() / 2 - 0.1f);
    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AChangeOfSceneEndsLoopsAndLetsOtherSoundsRingOut) {
    const AudioClip crowd("crowd"), goal("goal");
    auto& source = Make<AudioSource>("crowd");
    source.loop = source.playOnFirstFrame = true;
    // Running for longer than the clip shows that it loops.
    RunSeconds(crowd.Seconds() + 1);
    ASSERT_TRUE(m_Audio.IsPlaying(crowd));

    source.PlayOneShot(goal);
    Shared<Scene>().Register("next", [](Object&) {});
    LoadScene("next");
    RunSeconds(1);
    EXPECT_FALSE(m_Audio.IsPlaying(crowd));
    // Needs "goal" to last longer than the second just run.
    EXPECT_TRUE(m_Audio.IsPlaying(goal));
}

TEST_F(AudioTest, AFloodOfSoundsPushesOutTheOldestButNeverALoop) {
    const AudioClip post("post");
    const VoiceId music = m_Audio.Play(AudioClip("menu"), {.loop = true});
    const VoiceId first = m_Audio.Play(post);
    VoiceId last = first;
    // With the music and the first sound this makes one more than there are channels. The music is
    // the oldest, but it loops, so the first "post" has to give way.
    for (std::size_t i = 0; i < SoundCard::kChannelCount - 1; ++i) last = m_Audio.Play(post);
    EXPECT_FALSE(m_Audio.IsPlaying(first));
    // The channel of this old id now belongs to another sound, which the late stop must not touch.
    m_Audio.Stop(first);
    EXPECT_TRUE(m_Audio.IsPlaying(last));
    EXPECT_TRUE(m_Audio.IsPlaying(music));
}

TEST(SoundFile, ALoopingReadRunsFromTheEndIntoTheStart) {
    const std::string path = AudioClip("count").Path();
    const std::vector<std::int16_t> once = SoundFile(path).ReadAll();
    std::vector<std::int16_t> twice(once.size() * 2);
    ASSERT_EQ(SoundFile(path).Read(twice, true).size(), twice.size());
    // The second half of the buffer has to repeat the sound from its very first sample, without a
    // gap.
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin() + std::ssize(once)));
    EXPECT_THROW(SoundFile{AssetPath("sounds/index.json")}, DataError);
}

/// The step from the last sample to the first is no steeper than the sound itself is just around it.
void ExpectSmoothSeam(const std::vector<std::int16_t>& samples) {
    constexpr int kAround = 200;
    const auto stepInto = [&](std::ptrdiff_t index) {
        // The remainder wraps both ends, so in 1000 samples the index -2 reads sample 998. The
        // sound has to be longer than the stretch examined.
        const auto at = [&](std::ptrdiff_t i) { return samples[(i + std::ssize(samples)) % std::ssize(samples)]; };
        // Samples of the channels alternate, so going back by kChannels compares a channel with
        // itself.
        return std::abs(at(index) - at(index - SoundFile::kChannels));
    };
    // Begins at 32 rather than 0, so that a tiny step between nearly silent ends does not fail.
    int steepest = kFullScale / 1000;
    // Starts past samples 0 and 1, so the seam is not measured against itself.
    for (int i = SoundFile::kChannels; i < kAround; ++i) steepest = std::max({steepest, stepInto(i), stepInto(-i)});
    EXPECT_LE(std::max(stepInto(0), stepInto(1)), steepest);
}

TEST(BakedSounds, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds) {
    std::vector<AudioClip> clips = AudioClip::Effects();
    for (const AudioClip& tune : AudioClip::Tunes()) clips.push_back(tune);
    // With no clips the loop would check nothing and still pass.
    ASSERT_FALSE(clips.empty());
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.Name());
        const std::vector<std::int16_t> samples = SoundFile(clip.Path()).ReadAll();
        int peak = 0;
        for (const int sample : samples) peak = std::max(peak, std::abs(sample));
        // The peak has to lie between 3276 and 29490, loud enough to hear and clear of the
        // ceiling.
        EXPECT_GT(peak, kFullScale / 10);
        EXPECT_LT(peak, kFullScale * 9 / 10);
        if (clip.Seamless()) {
            ExpectSmoothSeam(samples);
        } else {
            // A sound that does not loop must end close to silence, below 163, because a sudden
            // stop from higher up is heard as a click.
            EXPECT_LT(std::abs(samples.back()), kFullScale / 200);
        }
    }
}

}  // namespace
}  // namespace engine
