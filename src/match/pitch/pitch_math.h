#pragma once

#include "data/prelude.h"
#include "engine/scene/clock.h"

namespace pelmora {

/// Degrees from one vector to the other, counter-clockwise positive; 0 when either has no direction.
inline float SignedAngle(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    const float angle = Degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    return from.x * to.y - from.y * to.x >= 0 ? angle : -angle;
}

/// The unit vector from one point to the other in the pitch plane, or zero when they coincide.
inline Vec3 PitchDirection(Vec3 from, Vec3 to) {
    return {Direction(Vec2(to - from)), 0};
}

/// +1 or -1; zero counts as +1.
inline int Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// One frame of easing towards `target` at `rate` shares of the remaining way a second. A long frame arrives.
template <class T>
T Approach(const T& value, const T& target, float rate) {
    return Lerp(value, target, rate * DeltaTime());
}

}  // namespace pelmora
