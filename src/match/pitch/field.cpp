/*
 * Keeps points inside the border by casting a line from the centre spot and stepping back along it
 * from the hit.
 */
#include "match/pitch/field.h"

#include "engine/physics/physics.h"

namespace pelmora {

Vec2 Field::InsideBorder(Vec2 point, float margin) {
    const auto border = Shared<Physics>().LineCast(Vec2(0), point, layer::kBorder);
    return border ? border->point - Direction(point) * margin : point;
}

}  // namespace pelmora
