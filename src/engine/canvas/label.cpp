/*
 * Fits text to the room the layout offers and draws it, with a caret if one is set. Measuring runs
 * the fit only when the font, size, room or text has changed, and painting reuses the resulting
 * block and shown size. Widths are held in ems, so they are multiplied by the shown size when
 * drawn.
 */
#include "engine/canvas/label.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.93f, kSmallestWrappedShare = 0.5f;
constexpr float kCaretWidth = 0.07f, kCaretBottom = -0.28f, kCaretTop = 0.85f;

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    // The key does not hold the text, so it is cleared to force a new fit at the next measuring.
    m_FittedTo = {};
}

void Label::SetNumber(int number) {
    SetText(std::to_string(number));
}

void Label::SetCaret(std::optional<std::size_t> characters) {
    if (std::exchange(m_Caret, characters) != characters) m_CaretX.reset();
}

Vec2 Label::ExtentInEms() const {
    return {m_Block.width + 2 * style.outline, static_cast<float>(m_Block.lines.size()) * style.lineHeight};
}

Vec2 Label::MeasureContent(Vec2 room) {
    if (!style.font) return Vec2(0);
    if (const FitKey key{style.font, style.size, room}; key != m_FittedTo) {
        Fit(room);
        m_FittedTo = key;
    }
    return m_Text.empty() ? Vec2(0) : ExtentInEms() * m_ShownSize;
}

void Label::Fit(Vec2 room) {
    m_CaretX.reset();
    m_ShownSize = style.size;
    if (wraps) {
        // A smaller size also widens the room in ems, so lines are broken anew at each step. From
        // size 40 it tries 40, 37.2 and so on, at the latest stopping at the first size below 20;
        // the final minimum shrinks whatever still does not fit.
        for (;; m_ShownSize *= kShrinkStep) {
            m_Block = LayOutText(m_Text, *style.font, room.x / m_ShownSize - 2 * style.outline);
            if (ExtentInEms().y * m_ShownSize <= room.y || m_ShownSize < style.size * kSmallestWrappedShare) break;
        }
    } else {
        m_Block = LayOutText(m_Text, *style.font);
    }
    // A single line needs only the height of its letters, not the space between lines.
    const float height = m_Block.lines.size() == 1 ? 1 : ExtentInEms().y;
    m_ShownSize = std::min({m_ShownSize, room.x / std::max(ExtentInEms().x, 1e-3f), room.y / height});
}

void Label::Paint(const DrawContext& context, float pixelsPerUnit) {
    // Letters may reach past the box, so a margin of one text size is allowed before the label is
    // skipped as out of sight.
    const Rect reach{Box().min - style.size, Box().max + style.size};
    if (m_Block.lines.empty() || !context.toScreen.Bounds(reach).Overlaps(context.list.Clip())) return;

    TextStyle shown = style;
    shown.size = m_ShownSize;
    const Vec2 outline(style.outline * m_ShownSize, 0);
    const Rect area{InnerBox().min + outline, InnerBox().max - outline};
    PaintText(context, m_Block, shown, area, color, pixelsPerUnit);

    if (!m_Caret) return;
    if (!m_CaretX) m_CaretX = CaretPosition(*m_Block.lines.front(), *style.font, *m_Caret);
    const Vec2 pen = LineOrigin(m_Block, 0, shown, area) + Vec2(*m_CaretX * m_ShownSize, 0);
    const Rect bar{pen + Vec2(-kCaretWidth / 2, kCaretBottom) * m_ShownSize,
                   pen + Vec2(kCaretWidth / 2, kCaretTop) * m_ShownSize};
    const Picture solid = SolidPicture();
    context.list.Add(*solid->texture, solid->uv, bar, context.toScreen, color * context.tint);
}

}  // namespace engine
