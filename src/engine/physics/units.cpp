/*
 * Converts vectors between world units and solver metres: 250 units become 2.5 metres.
 */
#include "engine/physics/units.h"

#include <box2d/b2_math.h>

namespace engine {

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Vec2 ToUnits(const b2Vec2& metres) {
    return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

}  // namespace engine
