#include "engine/canvas/button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kDisabledTint = Color::Hex(0x9096a8);
/// Units by which the longer side changes, so that large and small buttons move alike.
constexpr float kHeldGrowth = -9, kHoverGrowth = 6;
constexpr float kStiffness = 900, kDamping = 30, kLongestSpringStep = 1 / 60.f;

}  // namespace

Element::Look Button::CurrentLook() const {
    return {m_Scale, {0, m_Held ? -sink : 0}, interactable ? kWhite : kDisabledTint};
}

// The spring moves as the button is drawn: it is only for the eye, and must work while the game is paused.
void Button::Paint(const DrawContext& context, float /*pixelsPerUnit*/) {
    const float growth = !reacts || !interactable ? 0 : m_Held ? kHeldGrowth : m_Hovered ? kHoverGrowth : 0;
    const float target = 1 + growth / std::max({Size().x, Size().y, kSmallestTarget});
    const float step = std::min(RealDeltaTime(), kLongestSpringStep);
    m_ScaleSpeed += ((target - m_Scale) * kStiffness - m_ScaleSpeed * kDamping) * step;
    m_Scale += m_ScaleSpeed * step;

    if (const Picture& shown = m_Held && pressedPicture ? pressedPicture : picture) PaintPicture(context, *shown);
}

bool Button::TakesPointerAt(Vec2 point) const {
    return Rect::Around(Vec2(0), glm::max(Size() / std::min(m_Scale, 1.f), kSmallestTarget)).Contains(point);
}

}  // namespace engine
