#pragma once

#include "engine/text/text_painter.h"

namespace engine {

/// A line of text in the world; its alignment says which point of the text stands on the object.
class TextMesh final : public Drawable {
public:
    std::string text;
    TextStyle style;

    void Draw(const DrawContext& context) override;

private:
    TextBlock m_Block;
    std::string m_ShapedText;
    const Font* m_ShapedFont = nullptr;
};

}  // namespace engine
