#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

namespace engine {

/// One line of editable text. A tap gives it the keyboard; Tab passes that to the canvas's next field.
class InputField final : public Button {
public:
    enum class Kind { Text, Password, Digits };

    static inline Handle<InputField> m_Focused;

    Kind kind = Kind::Text;
    /// In characters.
    std::size_t maxLength = 64;
    Handle<Label> textLabel, placeholder;
    Picture focusedPicture;
    /// Enter was pressed.
    Callback<> onSubmit;

    using Button::Button;

    std::string Text() const;
    void SetText(std::string_view text);
    void Focus();

private:
    void Click() override { Focus(); }
    void OnFrame() override;
    void OnDisable() override;
    void Paint(const DrawContext& context, float pixelsPerUnit) override;

    void Edit(const Input& input);
    void Insert(char32_t character);
    void FocusNext();
    void ShowText();

    std::u32string m_Text;
    std::size_t m_Caret = 0;
    double m_LastEditTime = 0;
    std::uint64_t m_FocusFrame = 0;
};

}  // namespace engine
