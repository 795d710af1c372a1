/*
 * Creates labels in two typefaces and settles where their words come from. A label with a text id
 * gets a LocalizedText, while one with an empty id is left for Says or another component to fill.
 * A heading relies on the latter for its second line, whose component writes the English text
 * itself and shows or hides it as the language changes.
 */
#include <algorithm>

#include "ui/kit/widget.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

TextStyle Lalezar(float size) {
    return {.font = &Font::Named("Lalezar"), .size = size, .lineHeight = 1.2f, .outlineColor = theme::kInk};
}

TextStyle Vazirmatn(float size) {
    return {.font = &Font::Named("Vazirmatn"), .size = size, .lineHeight = 1.5f, .outlineColor = theme::kInk};
}

/// The small English line under a Persian heading.
class EnglishSubtitle final : public Component {
public:
    explicit EnglishSubtitle(std::string_view textId) : m_TextId(textId) {}

private:
    void OnCreate() override {
        auto& localization = Shared<Localization>();
        std::string text = localization.TextIn("EN", m_TextId);
        // The parameter is unsigned char because toupper is undefined for negative values other
        // than EOF, which a plain char can hold for bytes beyond ASCII.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        Owner().Get<Label>()->SetText(text);
        // The words are English in either case, so a change of language only decides whether the
        // line shows. The call after this one settles it for the language at creation.
        localization.changedLanguage.Subscribe({*this, [this](const LanguageCode&) { SetActive(IsPersian()); }});
        SetActive(IsPersian());
    }

    std::string m_TextId;
};

}  // namespace

Widget Widget::Lettering(std::string_view textId, const TextStyle& style) const {
    auto& label = NewChild<Label>();
    label.style = style;
    if (!textId.empty()) label.Owner().Add<LocalizedText>(std::string(textId), style.font != &Font::Fallback());
    return Widget(label);
}

Widget Widget::Title(std::string_view textId, float size) const {
    TextStyle style = Lalezar(size);
    style.outline = 0.085f;
    style.outlineDrop = 0.05f;
    return Lettering(textId, style);
}

// Returns the column, which has no Label of its own, so Says and TextSize are not for the returned
// widget.
Widget Widget::Heading(std::string_view textId, float size, Color english) const {
    const Widget heading = Column();
    heading.Title(textId, size);
    // The empty id keeps LocalizedText off this label and leaves its text to EnglishSubtitle. The
    // size is 0.36 of the title's but at least 20: a title of 52 gives 18.72, raised to 20, and
    // one of 100 gives 36.
    heading.Caption("", std::max(size * 0.36f, 20.f)).Tint(english).Add<EnglishSubtitle>(textId);
    return heading;
}

Widget Widget::Caption(std::string_view textId, float size) const {
    return Lettering(textId, Lalezar(size));
}

Widget Widget::Sentence(std::string_view textId, float size) const {
    const Widget sentence = Lettering(textId, Vazirmatn(size));
    sentence.As<Label>().wraps = true;
    return sentence;
}

Widget Widget::Name(float size) const {
    TextStyle style = Vazirmatn(size);
    style.lineHeight = 1.3f;
    style.outline = 0.09f;
    return Lettering("", style);
}

Widget Widget::Badge() const {
    const Widget badge = Image("ui/badge").Overlay().At(Anchor::TopEnd).Margin(0, -10, -10, 0);
    return badge.Height(44).MinSize(44, 0).Padding(12, 0).Caption("", 28);
}

Widget Widget::Says(std::string_view text) const {
    As<Label>().SetText(text);
    return *this;
}

Widget Widget::TextSize(float size) const {
    As<Label>().style.size = size;
    return *this;
}

// Picks the alignment for the language at the time of the call. The anchor set at the end replaces
// an earlier one, so a different anchor has to be set afterwards.
Widget Widget::TextAtStart() const {
    As<Label>().style.alignment = IsPersian() ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft;
    if (!Owner().Get<LocalizedText>()) Add<LocalizedText>("", false);
    return At(Anchor::Start);
}

}  // namespace pelmora
