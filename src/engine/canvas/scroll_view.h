#pragma once

#include "engine/canvas/element.h"

namespace engine {

/// Clips its children and scrolls them by drag, wheel and inertia: sideways when its flow is a row, else up and down.
class ScrollView final : public Element {
public:
    /// The bar that shows the position when there is something to scroll.
    Picture thumb;

    ScrollView();

    /// How far it is scrolled, and how far it can be, as last laid out.
    float Offset() const { return m_Offset; }
    float Range() const;

    void ScrollToStart();
    /// Scrolls smoothly by that distance, or as far as it goes.
    void Glide(float distance);
    /// Scrolls at once, just far enough to show the whole of an element inside.
    void Reveal(const Element& element);

private:
    friend class CanvasSystem;

    int Axis() const { return layout.flow == Flow::Row ? 0 : 1; }
    /// Which way the content moves on the screen when the offset grows.
    Vec2 Forward() const;
    float OffsetForPixels(Vec2 pixels) const;

    void BeginDrag();
    void Drag(Vec2 pixels);
    void EndDrag() { m_Dragged = false; }
    void Wheel(float notches);

    void OnFrame() override;
    Look CurrentLook() const override { return {1, Forward() * m_Offset}; }
    Vec2 RoomForChildren(Vec2 inner) const override;
    void PaintOverChildren(const DrawContext& context) override;

    float m_Offset = 0, m_Speed = 0;
    bool m_Dragged = false;
};

}  // namespace engine
