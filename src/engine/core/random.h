#pragma once

#include <cstdint>

#include "engine/core/shared.h"

namespace engine {

/// A repeatable stream of random numbers (SplitMix64). Shared<Random>() is the one that decides the game;
/// effects that only decorate keep a stream of their own.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_State(seed) {}

    /// From `low` up to but not including `high`.
    int Int(int low, int high) { return high > low ? low + static_cast<int>(Next() % (high - low)) : low; }
    float Float(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 40) / (1 << 24); }

private:
    std::uint64_t Next() {
        std::uint64_t z = m_State += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t m_State;
};

/// From `low` up to but not including `high`.
inline int RandomInt(int low, int high) {
    return Shared<Random>().Int(low, high);
}

inline float RandomFloat(float low, float high) {
    return Shared<Random>().Float(low, high);
}

}  // namespace engine
