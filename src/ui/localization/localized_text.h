#pragma once

#include <memory>
#include <vector>

#include "engine/text/localization.h"
#include "ui/localization/localization_strategy.h"

namespace pelmora {

struct LanguageFontSize {
    LanguageCode languageCode;
    int fontsize = 0;
};

/// Keeps its object's text, font, size and alignment in step with the language.
class LocalizedText final : public Component {
public:
    /// The id of the text that says "LTR" or "RTL".
    static constexpr std::string_view LANGUAGE_ALLIGNMENT = "LANGUAGE_ALLIGNMENT";

    bool text = true;
    std::string textId;
    bool font = true;
    bool alignment = true;
    std::vector<LanguageFontSize> languageFontSizes;

    explicit LocalizedText(std::string id = {}, bool replacesFont = true)
        : text(!id.empty()), textId(std::move(id)), font(replacesFont) {}

    void ChangedLanguage(const LanguageCode& selectedLanguageCode);
    void SetLocalizedText();

private:
    void OnCreate() override;
    void MirrorAlignment(std::string_view direction);

    std::unique_ptr<LocalizationStrategy> locaclizedText;
};

}  // namespace pelmora
