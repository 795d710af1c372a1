/*
 * The language tables are compared with each other, and the switching and storing of the language
 * is checked. Calling Start again stands for a restart: it shows what was kept in the preferences,
 * not what was in memory.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/journey_test.h"
#include "ui/localization/language_switcher.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/texts.h"

namespace pelmora::test {
namespace {

using LocalizationTest = JourneyTest;

TEST_F(LocalizationTest, BothTablesHoldTheSameTextsWithTheSameBlanksToFill) {
    Start();
    const auto &persian = Shared<Localization>().TableOf("FA"), &english = Shared<Localization>().TableOf("EN");
    // One loop for each direction, so a text missing from either table is reported by its id.
    for (const auto& [id, text] : english) EXPECT_TRUE(persian.contains(id)) << id;
    for (const auto& [id, text] : persian) {
        ASSERT_TRUE(english.contains(id)) << id;
        EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(english.at(id), '{')) << id;
        // Arabic yeh and kaf look much like the Persian letters but are different characters.
        for (const char* arabic : {"ي", "ك"}) EXPECT_EQ(text.find(arabic), std::string::npos) << id;
    }
}

TEST_F(LocalizationTest, ThePickerSwitchesTextAndAlignmentAndCommitsAtOnce) {
    Start();
    auto& label = SceneRoot().AddChild("label").Add<Label>();
    label.style.alignment = TextAlignment::UpperLeft;
    label.Owner().Add<LocalizedText>("common.yes");
    auto& picker = SceneRoot().AddChild("picker").Add<LanguageSwitcher>();
    picker.languageFlagPreview = picker.Owner().Add<Image>();
    picker.languageNamePreview = picker.Owner().AddChild("name").Add<Label>();
    // Persian is in force here, so the left alignment set above has been mirrored.
    EXPECT_EQ(label.style.alignment, TextAlignment::UpperRight);

    picker.SelectNextLanguage();
    EXPECT_EQ(label.Text(), "Yes");
    EXPECT_EQ(label.style.alignment, TextAlignment::UpperLeft);
    // Read through a new Preferences on the same folder, so the value must have left the running
    // game's own copy.
    EXPECT_EQ(Preferences(m_Options.game.dataFolder).GetText("CURRENT_LANGUAGE"), "EN");
    Start();
    EXPECT_FALSE(IsPersian());
}

TEST_F(LocalizationTest, AnUnknownStoredLanguageOrTextDoesNoHarm) {
    Start();
    // This names neither table, so the next Start has to fall back to Persian.
    Shared<Preferences>().SetText("CURRENT_LANGUAGE", "../XX");
    Start();
    EXPECT_TRUE(IsPersian());
    EXPECT_EQ(Localize("nothing"), "MISSING LANG:nothing");
    m_Log.Clear();
}

}  // namespace
}  // namespace pelmora::test
