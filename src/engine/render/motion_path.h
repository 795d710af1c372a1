#pragma once

#include <array>
#include <cstddef>

#include "engine/core/math.h"

namespace engine {

/// Where something has been during the last second or so.
class MotionPath {
public:
    void Clear() { m_Count = 0; }
    /// Times must not fall.
    void Record(double time, Vec2 position);
    /// The position at that time, held at either end of what is remembered; the origin if nothing is.
    Vec2 At(double time) const;

private:
    struct Sample {
        double time = 0;
        Vec2 position{0};
    };

    Sample& Recent(std::size_t age) { return m_Samples[(m_Count - 1 - age) % m_Samples.size()]; }
    const Sample& Recent(std::size_t age) const { return m_Samples[(m_Count - 1 - age) % m_Samples.size()]; }

    std::array<Sample, 64> m_Samples;
    std::size_t m_Count = 0;
};

}  // namespace engine
