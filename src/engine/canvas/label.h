#pragma once

#include <optional>

#include "engine/canvas/element.h"
#include "engine/text/text_painter.h"

namespace engine {

/// Text on a canvas. It is never cut off: what does not fit its room is drawn smaller. While it is empty it
/// takes no room of its own.
class Label final : public Element {
public:
    TextStyle style;
    bool wraps = false;

    /// Setting the text that is already shown costs nothing.
    void SetText(std::string_view text);
    void SetNumber(int number);
    const std::string& Text() const { return m_Text; }

    /// Shows a caret after that many characters of a one-line text.
    void SetCaret(std::optional<std::size_t> characters);

    // As last laid out.
    float ShownSize() const { return m_ShownSize; }

private:
    struct FitKey {
        const Font* font = nullptr;
        float size = 0;
        Vec2 room{0};

        bool operator==(const FitKey&) const = default;
    };

    Vec2 MeasureContent(Vec2 room) override;
    void Paint(const DrawContext& context, float pixelsPerUnit) override;
    void Fit(Vec2 room);
    Vec2 ExtentInEms() const;

    std::string m_Text;
    TextBlock m_Block;
    FitKey m_FittedTo;
    float m_ShownSize = 0;
    std::optional<std::size_t> m_Caret;
    std::optional<float> m_CaretX;
};

}  // namespace engine
