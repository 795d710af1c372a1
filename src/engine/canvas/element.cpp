/*
 * Places, draws and hit-tests a tree of elements. Draw() hands each child a context with the
 * transform and tint gathered so far, and HitTest() passes the transform down in the same way.
 * ToScreen() works upwards instead, from an element through its parents to the canvas. All three
 * build on OwnTransform() and the current look, so they agree on scale and shift.
 */
#include "engine/canvas/element.h"

#include "engine/canvas/canvas.h"

namespace engine {

Affine Element::OwnTransform(const Look& look) const {
    Affine own = Owner().LocalTransform();
    // Only the axes are scaled, so the element grows about its own origin and does not drift from
    // its place.
    own.x *= look.scale;
    own.y *= look.scale;
    own.origin += m_Centre;
    return own;
}

Affine Element::ToScreen() const {
    if (auto* canvas = Owner().FindAbove<Canvas>()) canvas->LayOutIfDue();
    return LaidOutToScreen();
}

Affine Element::LaidOutToScreen() const {
    const Affine own = OwnTransform(CurrentLook());
    if (const auto* canvas = dynamic_cast<const Canvas*>(this)) return canvas->UnitsToPixels() * own;
    const auto* parent = Owner().Parent()->Get<Element>();
    return parent ? parent->LaidOutToScreen() * Affine::Of(parent->CurrentLook().contentShift) * own : own;
}

// Mirroring swaps the sides: with a start of 10 and an end of 20, the left inset becomes 20 and
// the right one 10.
Rect Element::InnerBox() const {
    const auto [start, top, end, bottom] = layout.padding;
    return {Box().min + Vec2(m_Mirrored ? end : start, bottom), Box().max - Vec2(m_Mirrored ? start : end, top)};
}

void Element::Draw(const DrawContext& parent, float pixelsPerUnit) {
    if (alpha <= 0) return;
    const Look look = CurrentLook();
    const DrawContext own{parent.list, parent.toScreen * OwnTransform(look), parent.worldToScreen,
                          parent.tint * look.tint * kWhite.WithAlpha(alpha)};
    const bool livelyAround = own.list.IsLively();
    // What animates rests for good beneath a cover, so it is drawn once with what holds still there.
    if (lively && !HoldsStill(Owner())) own.list.SetLively(true);
    if (IsEnabled()) Paint(own, pixelsPerUnit);
    // The tint includes the alpha of the elements above, so a cover that is still fading in does
    // not count yet.
    if (covers && own.tint.a >= 1) s_CoverDrawn = true;

    const Rect outerClip = own.list.Clip();
    // Intersecting with the outer clip means that a nested element can narrow the visible area but
    // not widen it.
    if (clips) own.list.SetClip(outerClip.Intersection(own.toScreen.Bounds(Box())));
    DrawContext content = own;
    content.toScreen = own.toScreen * Affine::Of(look.contentShift);
    for (const auto& child : Owner().Children()) {
        if (!child->IsActiveInScene()) continue;
        if (auto* element = child->Get<Element>()) {
            element->Draw(content, pixelsPerUnit);
        } else {
            // Objects without an element draw by their world position. The inverse takes them from
            // there into this element's space, and content.toScreen takes them on to the screen.
            content.worldToScreen = content.toScreen * Owner().WorldTransform().Inverse();
            DrawTree(*child, content);
        }
    }
    // Painted without the content shift but still inside this element's clip, which is put back
    // only afterwards.
    PaintOverChildren(own);
    own.list.SetClip(outerClip);
    own.list.SetLively(livelyAround);
}

Element* Element::HitTest(const Affine& parentToScreen, Vec2 pixel) {
    const Look look = CurrentLook();
    Affine own = OwnTransform(look);
    own.origin += arrivalShift;
    const Affine toScreen = parentToScreen * own;
    // An element scaled down to nothing has no usable inverse and cannot be hit.
    if (toScreen.Bounds({Vec2(0), Vec2(1)}).Empty()) return nullptr;
    const Vec2 point = toScreen.Inverse()(pixel);
    if (clips && !Box().Contains(point)) return nullptr;

    const auto children = Owner().Children();
    // Children are drawn from first to last, so the last lies on top and is asked first. The
    // element itself takes the pointer only if no child does.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* element = (*child)->IsActiveInScene() ? (*child)->Get<Element>() : nullptr;
        if (Element* hit = element ? element->HitTest(toScreen * Affine::Of(look.contentShift), pixel) : nullptr) {
            return hit;
        }
    }
    return TakesPointerAt(point) ? this : nullptr;
}

}  // namespace engine
