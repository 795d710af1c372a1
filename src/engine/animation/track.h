#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace engine {

/// How a value travels from the key before to a key.
enum class KeyEase { Smooth, Linear, In, Out, Step };

/// The keys of one animated value.
class Track {
public:
    struct Key {
        float time = 0, value = 0;
        KeyEase ease = KeyEase::Smooth;
    };

    /// Takes at least one key, in rising time order. With a `period` above 0 the last key leads back to the first.
    Track(std::vector<Key> keys, float period);

    float At(float time) const;

private:
    std::vector<Key> m_Keys;
    Curve m_Smooth;
};

}  // namespace engine
