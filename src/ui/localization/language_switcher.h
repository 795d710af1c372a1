#pragma once

#include <vector>

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/text/localization.h"

namespace pelmora {

struct LanguageData {
    LanguageCode code;
    std::string name;
    Picture flag;
};

/// The language picker.
class LanguageSwitcher final : public Component {
public:
    static constexpr std::string_view CurrentLanguageKey = "CURRENT_LANGUAGE";

    /// The first is the default.
    std::vector<LanguageData> languageInfos = GameLanguages();
    Handle<Image> languageFlagPreview;
    Handle<Label> languageNamePreview;

    static std::vector<LanguageData> GameLanguages();
    /// Switches to the stored language, so that the first screen is already in it. False if it is none of these.
    static bool RestoreLanguage(const std::vector<LanguageData>& languages = GameLanguages());

    void LoadLanguage();
    void SelectNextLanguage();
    void DisplayLanguageFlag(const Picture& flag, const std::string& name);

private:
    void OnFirstFrame() override { LoadLanguage(); }
};

/// Switches the texts and the direction of every layout.
void SwitchLanguage(const LanguageCode& code);

}  // namespace pelmora
