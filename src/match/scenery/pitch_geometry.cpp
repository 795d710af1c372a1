/*
 * Reads the pitch's measurements from one JSON file in a single pass of the constructor, with two
 * helpers for rectangles and fixed-size point lists.
 */
#include "match/scenery/pitch_geometry.h"

#include <algorithm>

#include "engine/core/data_file.h"

namespace pelmora {
namespace {

Rect ReadRect(const DataNode& node) {
    const Rect rect{node["min"].Vector(), node["max"].Vector()};
    if (rect.Empty()) node.Fail("\"max\" must lie beyond \"min\"");
    return rect;
}

template <std::size_t Count>
void ReadPoints(const DataNode& node, std::array<Vec2, Count>& points) {
    // The array's length goes to Items(), because the transform itself has no check against
    // writing past the end.
    std::ranges::transform(node.Items(Count), points.begin(), &DataNode::Vector);
}

}  // namespace

PitchGeometry::PitchGeometry() {
    const DataNode file = DataNode::LoadAsset("catalogue/pitch.json");
    playBounds = ReadRect(file["playBounds"]);
    cameraBounds = ReadRect(file["cameraBounds"]);
    ReadPoints(file["goalPositions"], goalPositions);
    ReadPoints(file["goalLine"], goalLine);
    ReadPoints(file["corners"], corners);
    goalHeight = file["goalHeight"].Float();
    netDepth = file["netDepth"].Float();
    for (const DataNode& point : file["border"].Items()) border.push_back(point.Vector());
    // Two points enclose no area, so a closed loop needs three.
    if (border.size() < 3) file["border"].Fail("expected at least three points");
}

}  // namespace pelmora
