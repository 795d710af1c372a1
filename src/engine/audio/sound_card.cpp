/*
 * Plays clips through OpenAL, with one source for each channel. Start() either hands the source a
 * fully decoded buffer that is kept for later, or sets up a Stream that decodes the file piece by
 * piece. Streams depend on regular calls to Feed(), which refills played buffers and tells when
 * the channel has ended. Stop() returns a channel to its empty state, and Start() goes through it
 * first. The device, context, streams and kept buffers live in State, whose order of members
 * matters when it is destroyed.
 */
#include "engine/audio/sound_card.h"

#include <array>
#include <map>
#include <optional>
#include <set>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/sound_file.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The limit itself still counts as short: a clip of 3 seconds is kept whole, one of 3.5 is
// streamed.
constexpr float kLongestKeptSeconds = 3;
// About a second is queued, enough to play on through the loading of a scene.
constexpr int kStreamBuffers = 12;
// Counts single samples, not stereo pairs: 4096 * 2 = 8192. At 48000 Hz twelve such buffers last
// 12 * 4096 / 48000, or about 1.02 seconds.
constexpr std::size_t kStreamBufferSamples = std::size_t{4096} * SoundFile::kChannels;

ALint SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

// OpenAL copies the samples before alBufferData returns, so callers may pass memory that is about
// to go away.
void Upload(ALuint buffer, std::span<const std::int16_t> samples, int rate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
}

/// Plays a file on a source through a ring of small buffers.
class Stream {
public:
    // The file is opened before any buffer is made, so an exception from it leaves nothing to
    // delete. A file too short to fill the ring leaves the remaining buffers out of the queue.
    Stream(ALuint source, const std::string& path, bool loop) : m_File(path), m_Source(source), m_Loop(loop) {
        alGenBuffers(kStreamBuffers, m_Buffers.data());
        for (const ALuint buffer : m_Buffers) Queue(buffer);
    }
    // OpenAL refuses to delete a buffer that a source still holds, so the source must have let go
    // of the queue or be deleted by now.
    ~Stream() { alDeleteBuffers(kStreamBuffers, m_Buffers.data()); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void Feed() {
        // Asked first: a source that has run dry counts every buffer as played, so all are refilled below.
        const bool ranDry = SourceValue(m_Source, AL_SOURCE_STATE) == AL_STOPPED;
        // Each played buffer is taken off and queued again with new samples. At the end of a file
        // that does not loop, Queue() adds nothing, so the queue shrinks until it is empty.
        for (ALint played = SourceValue(m_Source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_Source, 1, &buffer);
            Queue(buffer);
        }
        // Running dry stops the source, and new buffers alone do not start it again. If nothing
        // was queued, the sound has truly ended.
        if (ranDry && !Finished()) alSourcePlay(m_Source);
    }

    bool Finished() const { return SourceValue(m_Source, AL_BUFFERS_QUEUED) == 0; }

private:
    // A buffer for which no samples are left stays out of the queue for good, but remains in
    // m_Buffers and is deleted with the stream.
    void Queue(ALuint buffer) {
        std::array<std::int16_t, kStreamBufferSamples> room;
        const auto samples = m_File.Read(room, m_Loop);
        if (samples.empty()) return;
        Upload(buffer, samples, m_File.Rate());
        alSourceQueueBuffers(m_Source, 1, &buffer);
    }

    SoundFile m_File;
    std::array<ALuint, kStreamBuffers> m_Buffers{};
    ALuint m_Source;
    bool m_Loop;
};

/// Without a sound card the system's drivers print a page of complaints to standard error; ours is one line.
ALCdevice* OpenDeviceQuietly() {
    const int original = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool hushed = original >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    // Standard error belongs to the whole process, so it is put back as soon as the device has
    // been tried.
    if (hushed) dup2(original, STDERR_FILENO);
    if (original >= 0) close(original);
    if (nowhere >= 0) close(nowhere);
    return device;
}

// The context is released from use first, because a current context must not be destroyed.
void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

// Members are destroyed from last to first. Streams therefore delete their buffers while the
// context still exists, and the context goes before its device.
struct SoundCard::State {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, CloseContext};
    std::array<ALuint, kChannelCount> sources{};
    std::array<std::optional<Stream>, kChannelCount> streams;
    // The keys are views of names in the clip index, which stays in place while the program runs.
    std::map<std::string_view, ALuint> kept;
    std::set<std::string_view> unreadable;

    ALuint Decoded(const AudioClip& clip) {
        if (const auto found = kept.find(clip.Name()); found != kept.end()) return found->second;
        // Opening comes before alGenBuffers, so a file that throws leaves neither a stray buffer
        // nor an entry in `kept`.
        SoundFile file(clip.Path());
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        Upload(buffer, file.ReadAll(), file.Rate());
        return kept[clip.Name()] = buffer;
    }
};

std::unique_ptr<SoundCard> SoundCard::Open() {
    auto state = std::make_unique<State>();
    state->device.reset(OpenDeviceQuietly());
    if (!state->device) return nullptr;
    // The sounds are mixed for two speakers already; they must not be placed around the head a second time. They go
    // through no effect, so no voice keeps room for sends to one: that is most of a megabyte.
    constexpr std::array<ALCint, 5> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    // The attributes are pairs closed by a zero: the first 0 is the number of sends, the second
    // ends the list.
    state->context.reset(alcCreateContext(state->device.get(), kAttributes.data()));
    // The al calls below act on the current context, so it must be set before sources are made.
    if (!state->context || !alcMakeContextCurrent(state->context.get())) return nullptr;

    alGenSources(kChannelCount, state->sources.data());
    if (alGetError() != AL_NO_ERROR) return nullptr;
    for (const ALuint source : state->sources) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return std::unique_ptr<SoundCard>(new SoundCard(std::move(state)));
}

SoundCard::SoundCard(std::unique_ptr<State> state) : m_State(std::move(state)) {}

SoundCard::~SoundCard() {
    // Sources go first, since they may still hold kept buffers or those of streams. The streams
    // delete theirs afterwards, when m_State is destroyed.
    alDeleteSources(kChannelCount, m_State->sources.data());
    for (const auto& [name, buffer] : m_State->kept) alDeleteBuffers(1, &buffer);
}

void SoundCard::Start(std::size_t channel, const AudioClip& clip, bool loop) {
    // This detaches whatever the source held. A source cannot take queued buffers while a single
    // kept buffer is attached to it.
    Stop(channel);
    if (m_State->unreadable.contains(clip.Name())) return;
    const ALuint source = m_State->sources[channel];
    const bool streamed = clip.Seconds() > kLongestKeptSeconds;
    try {
        if (streamed) {
            m_State->streams[channel].emplace(source, clip.Path(), loop);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(m_State->Decoded(clip)));
        }
    } catch (const DataError& error) {
        LogError("{}", error.what());
        // Later starts of this clip return early, without opening the file or logging again. The
        // channel is left without a sound, so Feed() reports it as ended.
        m_State->unreadable.insert(clip.Name());
        return;
    }
    // A looping stream wraps around while reading its file. Were the source to loop too, it would
    // repeat the queued buffers and never count them as played.
    alSourcei(source, AL_LOOPING, loop && !streamed);
    alSourcePlay(source);
}

// The order matters: a playing source does not accept a change of AL_BUFFER, and a stream's
// buffers can be deleted only after setting it to 0 has detached them.
void SoundCard::Stop(std::size_t channel) {
    alSourceStop(m_State->sources[channel]);
    alSourcei(m_State->sources[channel], AL_BUFFER, 0);
    m_State->streams[channel].reset();
}

void SoundCard::SetPaused(std::size_t channel, bool paused) {
    const ALuint source = m_State->sources[channel];
    if (paused) {
        alSourcePause(source);
    } else if (SourceValue(source, AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void SoundCard::Adjust(std::size_t channel, float volume, float pitch) {
    alSourcef(m_State->sources[channel], AL_GAIN, volume);
    alSourcef(m_State->sources[channel], AL_PITCH, pitch);
}

// For a stream the end is read from its queue, since a stopped source may merely have run dry. A
// kept clip has no such gap, so the state of its source is enough; a paused one still counts as
// unfinished.
bool SoundCard::Feed(std::size_t channel) {
    if (auto& stream = m_State->streams[channel]) {
        stream->Feed();
        return !stream->Finished();
    }
    const ALint state = SourceValue(m_State->sources[channel], AL_SOURCE_STATE);
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace engine
