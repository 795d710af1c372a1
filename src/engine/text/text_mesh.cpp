/*
 * Draws a text in the world, laying it out again only when the string or font changes; size and
 * colour apply while painting.
 */
#include "engine/text/text_mesh.h"

namespace engine {

void TextMesh::Draw(const DrawContext& context) {
    if (!style.font) return;
    if (text != m_ShapedText || style.font != m_ShapedFont) {
        m_Block = LayOutText(text, *style.font);
        m_ShapedText = text;
        m_ShapedFont = style.font;
    }
    PaintText(context, m_Block, style, {}, color, glm::length(context.worldToScreen.x));
}

}  // namespace engine
