/*
 * Applies the current language to the text component on the same object. Creation subscribes to
 * the language change and then calls the handler once by hand, so the first setup and later
 * switches take one path. The handler picks a strategy when it has none, then changes text, font,
 * size and alignment as the fields ask.
 */
#include "ui/localization/localized_text.h"

#include <algorithm>

namespace pelmora {

// Applied on creation and not on each showing, so that a text which a screen has since written is kept.
void LocalizedText::OnCreate() {
    auto& localization = Shared<Localization>();
    localization.changedLanguage.Subscribe({*this, &LocalizedText::ChangedLanguage});
    ChangedLanguage(localization.Current());
}

void LocalizedText::SetLocalizedText() {
    if (auto* label = Owner().Get<Label>()) locaclizedText = std::make_unique<LocalizedUIText>(*label);
    // Looked up second, so a mesh wins over a label if the object has both.
    if (auto* mesh = Owner().Get<TextMesh>()) locaclizedText = std::make_unique<LocalizedTextMesh>(*mesh);
}

void LocalizedText::ChangedLanguage(const LanguageCode& selectedLanguageCode) {
    if (!locaclizedText) SetLocalizedText();
    if (!locaclizedText) return;

    auto& localization = Shared<Localization>();
    if (text) locaclizedText->SetText(localization.Text(textId));
    // Null when the field is off or the language brings no font, and then the text keeps the font
    // it has.
    if (const Font* own = font ? localization.CurrentFont() : nullptr) locaclizedText->SetFont(*own);
    const auto size = std::ranges::find(languageFontSizes, selectedLanguageCode, &LanguageFontSize::languageCode);
    if (size != languageFontSizes.end()) locaclizedText->SetFontSize(size->fontsize);
    if (alignment) MirrorAlignment(localization.Text(LANGUAGE_ALLIGNMENT));
}

void LocalizedText::MirrorAlignment(std::string_view direction) {
    constexpr int kLeft = 0, kRight = 2;
    // Alignments are numbered in rows of three, so the remainder is the column. Under "RTL" 3
    // (left, second row) becomes 5, and "LTR" turns 5 back into 3. The centre column and a text
    // already on the right side stay put, so repeated calls do no harm.
    const int current = static_cast<int>(locaclizedText->GetAlignment()), column = current % 3;
    if (direction == "LTR" && column == kRight) locaclizedText->SetAlignment(TextAlignment{current - kRight});
    if (direction == "RTL" && column == kLeft) locaclizedText->SetAlignment(TextAlignment{current + kRight});
}

}  // namespace pelmora
