/*
 * Scrolls children that are longer than the view. The offset is the distance scrolled from the
 * start, resting between 0 and the range, and the speed carries it on between frames. Dragging
 * moves the offset directly and records a speed; the wheel only sets a speed, which the frame
 * update then spends.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kFriction = 4, kOverscrollFriction = 30, kSpringBack = 14, kOverscrollGive = 0.35f;
constexpr float kUnitsPerNotch = 160, kSpeedSmoothing = 0.4f;
constexpr float kThumbWidth = 8, kShortestThumb = 40, kThumbInset = 2;

}  // namespace

ScrollView::ScrollView() {
    clips = blocksPointer = true;
    // Content of 500 in a view of 300 leaves -200 spare, so centring would start it 100 before the
    // edge, out of reach.
    layout.justify = Justify::Start;
}

float ScrollView::Range() const {
    return std::max(ChildrenExtent()[Axis()] - InnerBox().Size()[Axis()], 0.f);
}

Vec2 ScrollView::Forward() const {
    // The way the content moves as the offset grows: up, or towards the start of the line.
    return Axis() == 1 ? Vec2(0, 1) : Vec2(IsMirrored() ? 1 : -1, 0);
}

float ScrollView::OffsetForPixels(Vec2 pixels) const {
    const Affine toLocal = ToScreen().Inverse();
    // Subtracting the transformed origin leaves a pure displacement, without the view's position.
    return glm::dot(toLocal(pixels) - toLocal(Vec2(0)), Forward());
}

Vec2 ScrollView::RoomForChildren(Vec2 inner) const {
    inner[Axis()] = std::numeric_limits<float>::infinity();
    return inner;
}

void ScrollView::ScrollToStart() {
    m_Offset = m_Speed = 0;
}

void ScrollView::Reveal(const Element& element) {
    const Rect wanted = (ToScreen().Inverse() * element.ToScreen()).Bounds(element.Box()), seen = InnerBox();
    // Zero on a side where the element is already in view, so the content moves only as far as
    // needed.
    const Vec2 shift = glm::max(seen.min - wanted.min, 0.f) + glm::min(seen.max - wanted.max, 0.f);
    m_Offset = std::clamp(m_Offset + glm::dot(shift, Forward()), 0.f, Range());
    m_Speed = 0;
}

void ScrollView::BeginDrag() {
    m_Dragged = true;
    m_Speed = 0;
}

void ScrollView::Drag(Vec2 pixels) {
    const float moved = OffsetForPixels(pixels) * (m_Offset < 0 || m_Offset > Range() ? kOverscrollGive : 1);
    m_Offset += moved;
    if (RealDeltaTime() > 0) m_Speed = Lerp(m_Speed, moved / RealDeltaTime(), kSpeedSmoothing);
}

void ScrollView::Wheel(float notches) {
    Glide(-notches * kUnitsPerNotch);
}

void ScrollView::Glide(float distance) {
    // The speed that friction brings to rest after exactly the distance wanted.
    const float resting = std::clamp(m_Offset + m_Speed / kFriction + distance, 0.f, Range());
    // One notch from rest asks for 160 units and so gives a speed of 640.
    m_Speed = (resting - m_Offset) * kFriction;
}

void ScrollView::OnFrame() {
    if (m_Dragged) return;
    const float seconds = RealDeltaTime(), inside = std::clamp(m_Offset, 0.f, Range());
    // Exponential decay makes the slowing independent of the frame rate.
    m_Speed *= std::exp(-(inside == m_Offset ? kFriction : kOverscrollFriction) * seconds);
    m_Offset = Lerp(m_Offset, inside, 1 - std::exp(-kSpringBack * seconds)) + m_Speed * seconds;
}

void ScrollView::PaintOverChildren(const DrawContext& context) {
    if (!thumb || Range() < 1) return;
    const float track = Size()[Axis()] - 2 * kThumbWidth;
    // The thumb's share of the track mirrors the visible share: a track of 300 and a range of 300
    // give 150.
    const float length = std::max(track * track / (track + Range()), kShortestThumb);
    // At offset 0 the thumb lies half its travel towards the start; clamping holds it on the track
    // during overscroll.
    const Vec2 along = Forward() * (track - length) * (0.5f - Clamp01(m_Offset / Range()));
    const Vec2 edge =
        (Size() / 2.f - kThumbWidth / 2 - kThumbInset) * (Axis() == 1 ? Vec2(IsMirrored() ? -1 : 1, 0) : Vec2(0, -1));
    Vec2 size(kThumbWidth);
    size[Axis()] = length;
    context.list.Add(*thumb->texture, thumb->uv, Rect::Around(along + edge, size), context.toScreen,
                     color * context.tint);
}

}  // namespace engine
