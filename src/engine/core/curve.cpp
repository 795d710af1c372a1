/*
 * Evaluates the curve by finding the two keys around a time and blending their values and slopes;
 * outside the keys the nearest end value holds.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

float Curve::operator()(float time) const {
    if (keys.empty()) return time;
    // Finds the first key later than `time`, so below, `span` is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // Cubic Hermite between the two keys.
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * a.value + t * span * a.slope) +
           t * t * ((3 - 2 * t) * b.value - rest * span * b.slope);
}

}  // namespace engine
