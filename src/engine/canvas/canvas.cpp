/*
 * Fits a canvas to the screen and finds the scale from its units to pixels. CanvasSystem lays
 * canvases out, while LayOutIfDue() serves callers that need positions in between.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"

namespace engine {

void Canvas::OnCreate() {
    Owner().hiddenFromCamera = true;
    Shared<CanvasSystem>().Add(*this);
}

float Canvas::PixelsPerUnit() const {
    if (layout.size.y <= 0) return PixelsPerUnitOf(ScreenSize());
    const Vec2 scales = ScreenSize() / layout.size;
    // The smaller scale lets both sides fit. On 2400 by 1080 pixels the reference size gives
    // min(1.5, 1.2) = 1.2, so the canvas becomes 2000 by 900 units.
    return glm::min(scales.x, scales.y);
}

float Canvas::PixelsPerUnitOf(Vec2 screen) {
    const Vec2 scales = screen / kReferenceSize;
    return glm::min(scales.x, scales.y);
}

Affine Canvas::UnitsToPixels() const {
    return Affine::Of(ScreenSize() / 2.f, 0, Vec2(PixelsPerUnit()));
}

void Canvas::LayOutNow() {
    if (layout.size.y <= 0) layout.size = Vec2(kFill);
    LayOut(ScreenSize() / PixelsPerUnit(), Shared<CanvasSystem>().rightToLeft);
    m_LaidOutInFrame = Shared<Clock>().frame;
}

// The frame number starts at a value no real frame reaches, so a new canvas is laid out on first
// use.
void Canvas::LayOutIfDue() {
    if (m_LaidOutInFrame != Shared<Clock>().frame) LayOutNow();
}

bool HoldsStill(const Object& object) {
    if (const auto* canvas = object.FindAbove<Canvas>()) return canvas->covered;
    return Shared<Clock>().sceneryCovered;
}

}  // namespace engine
