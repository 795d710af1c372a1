#pragma once

#include <vector>

namespace engine {

/// An easing curve: a smooth line through keys in rising time order. Without keys it is the identity.
struct Curve {
    struct Key {
        float time = 0, value = 0, slope = 0;
    };
    std::vector<Key> keys;

    float operator()(float time) const;
};

}  // namespace engine
