#pragma once

#include "engine/canvas/element.h"

namespace engine {

/// The root of a tree of elements, stretched over the screen. Unless its layout gives it a size it is the smallest
/// box of the screen's shape that holds 1600 by 900 units, so what fits that fits every screen.
class Canvas final : public Element {
public:
    static constexpr Vec2 kReferenceSize{1600, 900};

    /// Higher orders are drawn later and get pointers first.
    int order = 0;
    /// A later canvas shows an element that covers, so what only adorns this one holds still.
    bool covered = false;

    float PixelsPerUnit() const;
    /// Of a canvas that holds the reference size on a screen of that size.
    static float PixelsPerUnitOf(Vec2 screen);
    Affine UnitsToPixels() const;

    void LayOutNow();
    void LayOutIfDue();

private:
    friend class CanvasSystem;

    void OnCreate() override;

    std::uint64_t m_LaidOutInFrame = ~0ull;
};

/// Whether what only adorns the object is to hold still: it lies on a covered canvas, or in a covered world.
bool HoldsStill(const Object& object);

}  // namespace engine
