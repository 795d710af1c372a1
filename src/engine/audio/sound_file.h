#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

/// Decodes a baked sound into interleaved 16-bit stereo samples.
class SoundFile {
public:
    static constexpr int kChannels = 2;

    /// Throws a DataError when the file cannot be played.
    explicit SoundFile(const std::string& path);

    int Rate() const { return m_Rate; }

    /// Fills `samples` from where the last read stopped and returns the part that was filled.
    /// With `loop` the start of the file follows its end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);
    std::vector<std::int16_t> ReadAll();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> m_File;
    std::size_t m_SampleCount = 0;
    int m_Rate = 0;
};

}  // namespace engine
