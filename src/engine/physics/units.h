#pragma once

#include "engine/core/math.h"

struct b2Vec2;

namespace engine {

/// The solver works in metres and moves a body two at most in a step, which at this scale is 10,000 units a second.
inline constexpr float kUnitsPerMetre = 100;

b2Vec2 ToMetres(Vec2 units);
Vec2 ToUnits(const b2Vec2& metres);

}  // namespace engine
