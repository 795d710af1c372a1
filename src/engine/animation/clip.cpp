/*
 * Reads a clip's keys and turns them into a table with one row per moment and one column per
 * channel, which MixInto then interpolates. ListChannels must have run over all clips of a set
 * before the first is constructed, because the shared list fixes the columns.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <map>

#include "engine/animation/track.h"
#include "engine/core/data_file.h"

namespace engine {

namespace {

using Property = Channel::Property;

constexpr float kPosesPerSecond = 120;
constexpr float kLongestClip = 60;

template <class T>
T Choose(const std::map<std::string, T>& choices, const std::string& word, const DataNode& where) {
    const auto found = choices.find(word);
    if (found == choices.end()) where.Fail("unknown word \"" + word + "\"");
    return found->second;
}

KeyEase ReadEase(const DataNode& key) {
    static const std::map<std::string, KeyEase> kEases = {{"smooth", KeyEase::Smooth},
                                                          {"linear", KeyEase::Linear},
                                                          {"in", KeyEase::In},
                                                          {"out", KeyEase::Out},
                                                          {"step", KeyEase::Step}};
    return Choose(kEases, key.TextOr("ease", "smooth"), key);
}

/// The key's values by channel: "knee" is that joint's angle, "knee.x" another of its properties.
std::vector<std::pair<Channel, float>> ReadValues(const DataNode& key) {
    static const std::map<std::string, Property> kProperties = {{"", Property::Angle},     {".x", Property::X},
                                                                {".y", Property::Y},       {".sx", Property::ScaleX},
                                                                {".sy", Property::ScaleY}, {".shown", Property::Shown}};
    std::vector<std::pair<Channel, float>> values;
    for (const auto& [name, value] : key.Fields()) {
        // These names are the key's own fields, so a joint called by one of them could not have
        // its angle keyed.
        if (name == "at" || name == "ease" || name == "event") continue;
        // Without a dot the split falls at the end, which leaves an empty property and so means
        // the angle. "knee.x" splits into "knee" and ".x".
        const auto dot = std::min(name.find('.'), name.size());
        values.emplace_back(Channel{name.substr(0, dot), Choose(kProperties, name.substr(dot), value)}, value.Float());
    }
    return values;
}

}  // namespace

void Clip::ListChannels(const DataNode& clip, std::vector<Channel>& channels) {
    for (const auto& key : clip["keys"].Items()) {
        for (const auto& [channel, value] : ReadValues(key)) {
            if (std::ranges::find(channels, channel) == channels.end()) channels.push_back(channel);
        }
    }
}

Clip::Clip(const DataNode& clip, std::span<const Channel> channels, const Clip* base)
    : m_Name(clip["name"].Text()),
      m_Length(base ? base->m_Length : clip["length"].Float()),
      m_Loops(base ? base->m_Loops : clip.BoolOr("loop", false)) {
    if (m_Length <= 0 || m_Length > kLongestClip) clip["length"].Fail("must be above 0 and at most a minute");
    if (base) {
        // Only the poses are taken over; the base's events are not. The clip's own length and loop
        // fields are ignored as well.
        m_Poses = base->m_Poses;
    } else {
        std::vector<float> neutral;
        for (const auto& channel : channels) neutral.push_back(channel.Neutral());
        // Rounding up and adding one puts a row at both ends: 0.5 s gives 60 steps and 61 rows.
        // There are at least two rows, which MixInto relies on.
        m_Poses.assign(static_cast<std::size_t>(std::ceil(m_Length * kPosesPerSecond)) + 1, neutral);
    }
    ReadKeys(clip["keys"], channels);
}

void Clip::ReadKeys(const DataNode& keys, std::span<const Channel> channels) {
    std::map<std::size_t, std::vector<Track::Key>> tracks;
    for (const auto& key : keys.Items()) {
        const float time = key["at"].Float();
        // A looping clip takes no key at its very end, because that moment is already the start of
        // the next round.
        if (time < 0 || (m_Loops ? time >= m_Length : time > m_Length)) key["at"].Fail("lies outside the clip");
        if (key.Has("event")) m_Cues.push_back({time, key["event"].Text()});

        for (const auto& [channel, value] : ReadValues(key)) {
            // The channel must be in the list, or the index would lie past the end of each row.
            auto& track = tracks[std::ranges::find(channels, channel) - channels.begin()];
            // Order is checked for each channel by itself, so the keys of different joints may be
            // interleaved in the file.
            if (!track.empty() && time <= track.back().time) key["at"].Fail("is not after the joint's key before");
            const bool switches = channel.property == Property::Shown;
            // A track holds its first value back to the start, so a joint first shown at 0.4 s
            // would be visible from 0. The added key hides it until then, and again at the start
            // of each round.
            if (switches && track.empty() && time > 0) track.push_back({0, channel.Neutral(), KeyEase::Step});
            track.push_back({time, value, switches ? KeyEase::Step : ReadEase(key)});
        }
    }

    const float spacing = m_Length / static_cast<float>(m_Poses.size() - 1);
    for (auto& [column, trackKeys] : tracks) {
        const Track track(std::move(trackKeys), m_Loops ? m_Length : 0);
        // Only columns with keys are rewritten; the others keep the base's motion or the neutral
        // value.
        for (std::size_t row = 0; row < m_Poses.size(); ++row) m_Poses[row][column] = track.At(row * spacing);
    }
}

void Clip::MixInto(std::span<float> pose, float phase, float weight) const {
    const float place = Clamp01(phase) * static_cast<float>(m_Poses.size() - 1);
    // Phase 1 would land on the last row, which has no successor, so the row stops one earlier and
    // `between` becomes 1. With 61 rows, phase 0.51 gives place 30.6: row 30, and 0.6 of the way
    // to row 31.
    const auto row = std::min(static_cast<std::size_t>(place), m_Poses.size() - 2);
    const float *before = m_Poses[row].data(), *after = m_Poses[row + 1].data();
    const float between = place - static_cast<float>(row);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const float value = before[i] + (after[i] - before[i]) * between;
        pose[i] = pose[i] * (1 - weight) + value * weight;
    }
}

}  // namespace engine
