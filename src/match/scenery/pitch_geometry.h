#pragma once

#include <array>
#include <vector>

#include "data/prelude.h"

namespace pelmora {

/// The pitch that every stadium shares, from catalogue/pitch.json, which the art is painted from as well.
/// Reached as Shared<PitchGeometry>().
struct PitchGeometry {
    /// Throws a DataError.
    PitchGeometry();

    Rect playBounds, cameraBounds;
    /// The middle of each goal line; goal 0 is on the -x side.
    std::array<Vec2, 2> goalPositions{};
    /// The far and the near post of goal 1, from its position. Goal 0 is its mirror image.
    std::array<Vec2, 2> goalLine{};
    float goalHeight = 0, netDepth = 0;
    std::array<Vec2, 4> corners{};
    /// A closed clockwise loop along the touch and end lines and round the back of both nets.
    std::vector<Vec2> border;
};

}  // namespace pelmora
