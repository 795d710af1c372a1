/*
 * Keeps the language, the reading direction, the flag on show and the stored choice in step.
 * Loading takes the code from the preferences and falls back to the current language if the list
 * lacks it; stepping to the next language also saves it. Both go through SwitchLanguage, which
 * sets the direction along with the language.
 */
#include "ui/localization/language_switcher.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/storage/preferences.h"
#include "ui/localization/localized_text.h"

namespace pelmora {

void SwitchLanguage(const LanguageCode& code) {
    auto& localization = Shared<Localization>();
    // The direction comes from the table of the language being switched to, and before the switch,
    // so that what Switch sets off can already read it. It is set even if the language is already
    // current, since the canvas may not have its direction yet.
    Shared<CanvasSystem>().rightToLeft = localization.TextIn(code, LocalizedText::LANGUAGE_ALLIGNMENT) == "RTL";
    if (code != localization.Current()) localization.Switch(code);
}

std::vector<LanguageData> LanguageSwitcher::GameLanguages() {
    return {{"FA", "فارسی", FindPicture("icons/flag-fa")}, {"EN", "English", FindPicture("icons/flag-en")}};
}

// The list must not be empty, since its first entry is the default when nothing is stored. A
// stored code that is not listed leaves the current language in place and returns false, without
// rewriting the preference.
bool LanguageSwitcher::RestoreLanguage(const std::vector<LanguageData>& languages) {
    const LanguageCode stored = Shared<Preferences>().GetText(CurrentLanguageKey, languages.front().code);
    const bool known = std::ranges::count(languages, stored, &LanguageData::code) > 0;
    SwitchLanguage(known ? stored : Shared<Localization>().Current());
    return known;
}

void LanguageSwitcher::LoadLanguage() {
    if (!RestoreLanguage(languageInfos)) LogError("currentLanguage is not found in languageInfos.");
    const auto current = std::ranges::find(languageInfos, Shared<Localization>().Current(), &LanguageData::code);
    if (current != languageInfos.end()) DisplayLanguageFlag(current->flag, current->name);
}

void LanguageSwitcher::SelectNextLanguage() {
    auto next = std::ranges::find(languageInfos, Shared<Localization>().Current(), &LanguageData::code);
    if (next == languageInfos.end()) return LogError("Selecting Next Language failed.");
    // Wraps around: with FA and EN listed, EN leads back to FA.
    if (++next == languageInfos.end()) next = languageInfos.begin();

    SwitchLanguage(next->code);
    DisplayLanguageFlag(next->flag, next->name);
    Shared<Preferences>().SetText(CurrentLanguageKey, next->code);
    Shared<Preferences>().Commit();
    Log("Language switched to {}", next->code);
}

void LanguageSwitcher::DisplayLanguageFlag(const Picture& flag, const std::string& name) {
    if (!languageFlagPreview) throw std::logic_error("Language flag preview is null.");
    languageFlagPreview->picture = flag;
    if (!languageNamePreview) throw std::logic_error("Language name preview is null.");
    languageNamePreview->SetText(name);
}

}  // namespace pelmora
