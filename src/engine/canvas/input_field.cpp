/*
 * Edits a line of text from the keyboard and shows it through a label. The text is kept as whole
 * code points, with the caret as an index from 0 to its length, and is encoded only when handed
 * out or shown. One shared handle names the focused field, so a single field at a time reads the
 * input in its frame update. Changes then pass to the label and the placeholder.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr char32_t kPersianZero = 0x6f0, kArabicZero = 0x660;

char32_t ToWesternDigit(char32_t c) {
    for (const char32_t zero : {kPersianZero, kArabicZero}) {
        if (c >= zero && c <= zero + 9) return U'0' + (c - zero);
    }
    return c;
}

// Fields are gathered parent first and then child by child, which makes the object tree's order
// the Tab order. An inactive object hides its whole branch.
void CollectFields(const Object& object, std::vector<InputField*>& fields) {
    if (!object.IsActiveInScene()) return;
    if (auto* field = object.Get<InputField>(); field && field->interactable) fields.push_back(field);
    for (const auto& child : object.Children()) CollectFields(*child, fields);
}

}  // namespace

std::string InputField::Text() const {
    return EncodeUtf8(m_Text);
}

void InputField::SetText(std::string_view text) {
    m_Text = DecodeUtf8(text);
    m_Caret = m_Text.size();
    ShowText();
}

void InputField::Focus() {
    m_Focused = this;
    m_Caret = m_Text.size();
    m_LastEditTime = Shared<Clock>().realTime;
    // Edit waits for a later frame, so the Tab that brought the focus here is not read again by
    // this field.
    m_FocusFrame = Shared<Clock>().frame;
}

void InputField::OnDisable() {
    if (m_Focused == this) m_Focused = nullptr;
}

void InputField::OnFrame() {
    const Clock& clock = Shared<Clock>();
    const bool focused = m_Focused == this;
    if (focused && clock.frame > m_FocusFrame) Edit(Shared<Input>());
    // Counting from the last edit keeps the caret lit for half a second after each change.
    const bool caretLit = focused && std::fmod(clock.realTime - m_LastEditTime, kBlinkPeriod) < kBlinkPeriod / 2;
    textLabel->SetCaret(caretLit ? std::optional(m_Caret) : std::nullopt);
}

void InputField::Edit(const Input& input) {
    const std::size_t caretBefore = m_Caret, lengthBefore = m_Text.size();
    for (const char32_t character : DecodeUtf8(input.TypedText())) Insert(character);

    // In right-to-left text the caret's index grows leftwards, so the arrows swap to move it the
    // way they point.
    const bool backwards = kind == Kind::Text && IsRightToLeft(m_Text);
    if (input.WasTyped(backwards ? Key::Right : Key::Left) && m_Caret > 0) --m_Caret;
    if (input.WasTyped(backwards ? Key::Left : Key::Right) && m_Caret < m_Text.size()) ++m_Caret;
    if (input.WasTyped(Key::Home)) m_Caret = 0;
    if (input.WasTyped(Key::End)) m_Caret = m_Text.size();
    if (input.WasTyped(Key::Backspace) && m_Caret > 0) m_Text.erase(--m_Caret, 1);
    // At the end of the text the caret equals the length, and erasing there removes nothing.
    if (input.WasTyped(Key::Delete)) m_Text.erase(m_Caret, 1);

    if (m_Caret != caretBefore || m_Text.size() != lengthBefore) {
        m_LastEditTime = Shared<Clock>().realTime;
        ShowText();
    }
    if (input.WasPressed(Key::Tab)) FocusNext();
    if (input.WasPressed(Key::Enter)) {
        // Focus is dropped before the callback, so a field that the callback focuses keeps it.
        m_Focused = nullptr;
        onSubmit();
    }
}

void InputField::Insert(char32_t character) {
    // Converting first lets Persian and Arabic digits pass the range check below.
    if (kind == Kind::Digits) character = ToWesternDigit(character);
    const bool allowed = kind == Kind::Digits ? character >= U'0' && character <= U'9' : character >= U' ';
    if (allowed && m_Text.size() < maxLength) m_Text.insert(m_Caret++, 1, character);
}

void InputField::FocusNext() {
    std::vector<InputField*> fields;
    CollectFields(Owner().FindAbove<Canvas>()->Owner(), fields);
    const auto position = static_cast<std::size_t>(std::ranges::find(fields, this) - fields.begin());
    // Wraps round: after the last of three fields, (2 + 1) % 3 is the first.
    if (!fields.empty()) fields[(position + 1) % fields.size()]->Focus();
}

void InputField::ShowText() {
    // One bullet per character keeps the caret's index valid in the label.
    textLabel->SetText(EncodeUtf8(kind == Kind::Password ? std::u32string(m_Text.size(), U'•') : m_Text));
    if (placeholder) placeholder->SetActive(m_Text.empty());
}

void InputField::Paint(const DrawContext& context, float /*pixelsPerUnit*/) {
    if (const Picture& shown = m_Focused == this && focusedPicture ? focusedPicture : picture) {
        PaintPicture(context, *shown);
    }
}

}  // namespace engine
