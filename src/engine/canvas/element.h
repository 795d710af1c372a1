#pragma once

#include "engine/canvas/layout.h"
#include "engine/render/drawable.h"

namespace engine {

/// A box on a canvas; an object has at most one. On its own it is an invisible group. The layout gives the box its
/// place, and the object's position, rotation and scale then act about the box's centre, so animations never disturb
/// the layout. Children without an element (sprites, particles) are drawn as world objects from that centre.
class Element : public Component {
public:
    Layout layout;
    /// The element's own colour.
    Color color;
    /// Fades the element together with everything in it.
    float alpha = 1;
    bool clips = false;
    /// Keeps pointers from reaching what lies behind.
    bool blocksPointer = false;
    /// Hides what lies beneath it, so that once it is drawn in full what only adorns the screens beneath and the
    /// world holds still there, and is drawn once.
    bool covers = false;
    /// It is animated, so it and what it holds are batched as moving even while they rest between motions.
    bool lively = false;
    /// How far, in its parent's units, an entrance has still to carry the element. A pointer finds it where it will
    /// come to rest, so that a player who taps a button of a screen that is still arriving is not ignored.
    Vec2 arrivalShift{0};

    /// As last laid out.
    Vec2 Size() const { return m_Size; }
    Rect Box() const { return Rect::Around(Vec2(0), m_Size); }
    bool IsMirrored() const { return m_Mirrored; }

    /// From the element's own space, with the origin at its centre, to pixels. Lays the canvas out if it is due.
    Affine ToScreen() const;
    Rect ScreenBounds() const { return ToScreen().Bounds(Box()); }

protected:
    /// What a control does to its looks without touching the object's transform.
    struct Look {
        float scale = 1;
        Vec2 contentShift{0};
        Color tint = kWhite;
    };

    virtual Look CurrentLook() const { return {}; }
    /// The size of what the element itself shows, given that much room.
    virtual Vec2 MeasureContent([[maybe_unused]] Vec2 room) { return Vec2(0); }
    virtual Vec2 RoomForChildren(Vec2 inner) const { return inner; }
    virtual void Paint(const DrawContext& /*context*/, float /*pixelsPerUnit*/) {}
    virtual void PaintOverChildren(const DrawContext& /*context*/) {}
    virtual bool TakesPointerAt(Vec2 point) const { return blocksPointer && Box().Contains(point); }

    void LayOut(Vec2 room, bool mirrored);
    void Draw(const DrawContext& parent, float pixelsPerUnit);
    /// The topmost element at or below this one that takes a pointer at that pixel.
    Element* HitTest(const Affine& parentToScreen, Vec2 pixel);

    /// The box without its padding.
    Rect InnerBox() const;
    /// What the children need, as last laid out.
    Vec2 ChildrenExtent() const { return m_Extent; }

private:
    friend class CanvasSystem;
    /// Whether an element that covers was drawn in full since the canvas system last asked.
    inline static bool s_CoverDrawn = false;

    template <class Visit>
    void ForEachChild(bool overlays, Visit visit) const;

    Vec2 OuterSize() const;
    void LayOutWithin(Vec2 room, bool mirrored);
    void MeasureStack(Vec2 room);
    void MeasureLine(Vec2 room, int axis);
    void MeasureGrid(Vec2 room);
    void PlaceChildren();
    void Place(Element& child, Vec2 corner, Vec2 cell) const;
    Affine OwnTransform(const Look& look) const;
    Affine LaidOutToScreen() const;

    Vec2 m_Size{0}, m_Centre{0}, m_Extent{0}, m_Cell{0};
    int m_FlowCount = 0, m_Columns = 1;
    bool m_Mirrored = false;
};

}  // namespace engine
