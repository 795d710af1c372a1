#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A baked sound, found by its name in assets/sounds. Cheap to copy; its samples are read when it is first played.
class AudioClip {
public:
    AudioClip() = default;
    /// An unknown name is logged and gives an empty clip, which plays nothing.
    explicit AudioClip(std::string_view name);

    static std::vector<AudioClip> Effects();
    static std::vector<AudioClip> Tunes();

    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Name() const;
    std::string Path() const;
    float Seconds() const;
    /// Whether it was baked so that its end runs into its start.
    bool Seamless() const;

private:
    struct Entry;

    explicit AudioClip(const Entry& entry) : m_Entry(&entry) {}
    static const std::vector<Entry>& Index();
    static std::vector<AudioClip> OfKind(std::string_view kind);

    const Entry* m_Entry = nullptr;
};

}  // namespace engine
