/*
 * Opens a sound with libsndfile and hands out its samples in order. The constructor rejects what
 * cannot be played, so the reading methods can rely on an open stereo file. Read() carries on from
 * the file's current position, and ReadAll() is built on it.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include "engine/core/data_file.h"

namespace engine {

SoundFile::SoundFile(const std::string& path) : m_File(nullptr, sf_close) {
    SF_INFO info{};
    m_File.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!m_File) throw DataError(path + ": " + sf_strerror(nullptr));
    // A file that was cut short reports the largest count there is.
    if (info.channels != kChannels || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw DataError(path + ": not a whole stereo sound");
    }
    // A frame holds one sample for each channel, so 48000 frames make 96000 samples.
    m_SampleCount = static_cast<std::size_t>(info.frames) * kChannels;
    m_Rate = info.samplerate;
}

std::span<std::int16_t> SoundFile::Read(std::span<std::int16_t> samples, bool loop) {
    const auto readInto = [this](std::span<std::int16_t> part) {
        return static_cast<std::size_t>(sf_read_short(m_File.get(), part.data(), std::ssize(part)));
    };
    std::size_t filled = readInto(samples);
    // A clip shorter than the room is repeated as often as needed. For room for 8192 samples and a
    // file of 3000, the reads give 3000, 3000 and 2192, and the next call goes on from sample
    // 2192.
    while (loop && filled < samples.size() && sf_seek(m_File.get(), 0, SEEK_SET) == 0) {
        const std::size_t count = readInto(samples.subspan(filled));
        // Without this, a file that yields nothing after rewinding would keep the loop going
        // forever.
        if (count == 0) break;
        filled += count;
    }
    return samples.first(filled);
}

std::vector<std::int16_t> SoundFile::ReadAll() {
    std::vector<std::int16_t> samples(m_SampleCount);
    // Decoding may give fewer samples than the header promised, so the unfilled tail is cut off.
    samples.resize(Read(samples, false).size());
    return samples;
}

}  // namespace engine
