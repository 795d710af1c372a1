#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

class DataNode;

/// One animated value of a named joint. A pose is one number for each channel of a set.
struct Channel {
    enum class Property { X, Y, Angle, ScaleX, ScaleY, Shown };

    std::string joint;
    Property property = Property::Angle;

    /// The value that leaves the joint as it was built, or hidden.
    float Neutral() const { return property == Property::ScaleX || property == Property::ScaleY ? 1 : 0; }
    bool operator==(const Channel&) const = default;
};

/// A stretch of motion. Its keys are turned into evenly spaced poses when it is read, so playing only mixes two rows.
class Clip {
public:
    struct Cue {
        float time = 0;
        std::string event;
    };

    /// Adds the channels that the clip's keys name and that are not yet listed.
    static void ListChannels(const DataNode& clip, std::vector<Channel>& channels);

    /// `base`, if any, lends its length and moves the channels that this clip has no keys for.
    Clip(const DataNode& clip, std::span<const Channel> channels, const Clip* base);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool Loops() const { return m_Loops; }
    std::span<const Cue> Cues() const { return m_Cues; }

    /// Moves `pose` by `weight` of the way to the clip's pose at `phase`, which runs from 0 to 1.
    void MixInto(std::span<float> pose, float phase, float weight) const;

private:
    void ReadKeys(const DataNode& keys, std::span<const Channel> channels);

    std::string m_Name;
    float m_Length = 0;
    bool m_Loops = false;
    std::vector<Cue> m_Cues;
    std::vector<std::vector<float>> m_Poses;
};

}  // namespace engine
