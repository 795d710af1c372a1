// A parent offers each child some room, the child takes the size it wants, and the parent then places it: one pass
// over the tree, cheap enough to repeat for every drawn frame. Corners here count from the top start, y downwards.

#include <algorithm>

#include "engine/canvas/element.h"

namespace engine {
namespace {

Vec2 Total(const Insets& insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}

// The nine anchors are numbered row by row, so remainder and quotient by 3 give column and row,
// and halving makes them shares of the spare room: Bottom is 7, column 1 and row 2, hence (0.5,
// 1).
Vec2 Shares(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return Vec2(column, row) / 2.f;
}

}  // namespace

template <class Visit>
void Element::ForEachChild(bool overlays, Visit visit) const {
    // Inactive children and those without an element are passed over, so they take neither room
    // nor a gap.
    for (const auto& child : Owner().Children()) {
        auto* element = child->IsActiveInScene() ? child->Get<Element>() : nullptr;
        if (element && element->layout.overlay == overlays) visit(*element);
    }
}

Vec2 Element::OuterSize() const {
    return m_Size + Total(layout.margin);
}

void Element::LayOutWithin(Vec2 room, bool mirrored) {
    LayOut(glm::max(room - Total(layout.margin), 0.f), mirrored);
}

void Element::LayOut(Vec2 room, bool mirrored) {
    // Children are handed m_Mirrored, so once an element opts out of mirroring, everything below
    // it stays left to right.
    m_Mirrored = mirrored && layout.mirrors;
    for (const int axis : {0, 1}) {
        // Only a fixed size replaces the room offered; kAuto is 0 and kFill is negative, so both
        // keep it.
        if (layout.size[axis] > 0) room[axis] = layout.size[axis];
    }
    const Vec2 inner = glm::max(room - Total(layout.padding), 0.f);

    m_Extent = Vec2(0);
    m_FlowCount = 0;
    switch (layout.flow) {
        case Flow::Stack: MeasureStack(RoomForChildren(inner)); break;
        case Flow::Row: MeasureLine(RoomForChildren(inner), 0); break;
        case Flow::Column: MeasureLine(RoomForChildren(inner), 1); break;
        case Flow::Grid: MeasureGrid(RoomForChildren(inner)); break;
    }

    m_Size = glm::max(glm::max(m_Extent, MeasureContent(inner)) + Total(layout.padding), layout.minSize);
    for (const int axis : {0, 1}) {
        // Filling an infinite room is impossible, so there a filling element keeps the size of its
        // content.
        if (layout.size[axis] != kAuto && std::isfinite(room[axis])) m_Size[axis] = room[axis];
        if (clips) m_Size[axis] = std::min(m_Size[axis], room[axis]);
    }
    PlaceChildren();
}

void Element::MeasureStack(Vec2 room) {
    ForEachChild(false, [&](Element& child) {
        child.LayOutWithin(room, m_Mirrored);
        m_Extent = glm::max(m_Extent, child.OuterSize());
    });
}

// Fixed children take their room first, then those that follow their content, and filling ones share the rest.
void Element::MeasureLine(Vec2 room, int axis) {
    // Every child is counted before any is measured, because the gaps must be taken off the room
    // before it is offered.
    int filling = 0;
    ForEachChild(false, [&](const Element& child) {
        ++m_FlowCount;
        filling += child.layout.size[axis] == kFill;
    });
    m_Extent[axis] = layout.gap * static_cast<float>(std::max(m_FlowCount - 1, 0));

    const auto measure = [&](Element& child, int sharers) {
        Vec2 offer = room;
        offer[axis] = (room[axis] - m_Extent[axis]) / static_cast<float>(sharers);
        child.LayOutWithin(offer, m_Mirrored);
        m_Extent[axis] += child.OuterSize()[axis];
        m_Extent[1 - axis] = std::max(m_Extent[1 - axis], child.OuterSize()[1 - axis]);
    };
    ForEachChild(false, [&](Element& child) { child.layout.size[axis] > 0 ? measure(child, 1) : void(); });
    ForEachChild(false, [&](Element& child) { child.layout.size[axis] == kAuto ? measure(child, 1) : void(); });
    // Each filling child gets an equal part of what is still left, by the number yet to be served.
    // With room 300, gap 10, a fixed child of 100 and two filling ones, 120 is taken first; the
    // first is offered 180 / 2 = 90, the second 90 / 1.
    ForEachChild(false, [&](Element& child) { child.layout.size[axis] == kFill ? measure(child, filling--) : void(); });
}

void Element::MeasureGrid(Vec2 room) {
    Vec2 offer = room;
    // One gap is added because n columns have only n - 1 gaps: room 310, gap 20 and 3 columns give
    // 330 / 3 - 20 = 90.
    if (layout.columns > 0) offer.x = (room.x + layout.gap) / static_cast<float>(layout.columns) - layout.gap;
    m_Cell = Vec2(0);
    ForEachChild(false, [&](Element& child) {
        ++m_FlowCount;
        child.LayOutWithin(offer, m_Mirrored);
        m_Cell = glm::max(m_Cell, child.OuterSize());
    });
    // The clamp below needs an upper bound of at least 1, so an empty grid stops here.
    if (m_FlowCount == 0) return;

    // The cap keeps an infinite room convertible to int, and the lower bound of 1 prevents a
    // division by zero for empty cells.
    const float fitting = std::min((room.x + layout.gap) / std::max(m_Cell.x + layout.gap, 1.f), 1000.f);
    m_Columns = layout.columns > 0 ? layout.columns : std::clamp(static_cast<int>(fitting), 1, m_FlowCount);
    const int rows = (m_FlowCount + m_Columns - 1) / m_Columns;
    m_Extent = Vec2(m_Columns, rows) * (m_Cell + layout.gap) - layout.gap;
}

void Element::PlaceChildren() {
    const Vec2 origin(layout.padding.left, layout.padding.top), inner = m_Size - Total(layout.padding);
    const int axis = layout.flow == Flow::Row ? 0 : 1;
    const float spare = inner[axis] - m_Extent[axis];
    const bool spread = layout.justify == Justify::Spread;
    // Spreading adds the spare room to the gaps: three children of 60 with gap 10 in 300 leave 100
    // spare, so each gap becomes 60. A lone child stays at the start.
    const float gap = layout.gap + (spread && m_FlowCount > 1 ? spare / static_cast<float>(m_FlowCount - 1) : 0);
    float along = spread ? 0 : spare * static_cast<float>(layout.justify) / 2;

    int index = 0;
    ForEachChild(false, [&](Element& child) {
        if (layout.flow == Flow::Stack) {
            Place(child, origin, inner);
        } else if (layout.flow == Flow::Grid) {
            const int column = index % m_Columns, row = index / m_Columns;
            const Vec2 first = origin + Vec2((inner.x - m_Extent.x) / 2, along);
            Place(child, first + Vec2(column, row) * (m_Cell + layout.gap), m_Cell);
            ++index;
        } else {
            // The cell is as long as the child itself, so its anchor only acts across the line.
            Vec2 corner = origin, cell = inner;
            corner[axis] += along;
            cell[axis] = child.OuterSize()[axis];
            Place(child, corner, cell);
            along += cell[axis] + gap;
        }
    });
    // Overlays are laid out last, as their room is the parent's final box, padding included.
    ForEachChild(true, [&](Element& child) {
        child.LayOutWithin(m_Size, m_Mirrored);
        Place(child, Vec2(0), m_Size);
    });
}

void Element::Place(Element& child, Vec2 corner, Vec2 cell) const {
    const Vec2 margin(child.layout.margin.left, child.layout.margin.top);
    const Vec2 start = corner + (cell - child.OuterSize()) * Shares(child.layout.anchor) + margin;
    // Turns a corner counted downwards from the top start into a centre relative to the parent's,
    // y upwards. A 40 by 20 child anchored TopEnd in a 200 by 100 stack starts at (160, 0), so its
    // centre is (80, 40), or (-80, 40) when mirrored.
    child.m_Centre = (start + (child.m_Size - m_Size) / 2.f) * Vec2(m_Mirrored ? -1 : 1, -1);
}

}  // namespace engine
