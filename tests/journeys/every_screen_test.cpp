/*
 * Opens every registered screen in two languages and at three window shapes, and checks its texts
 * and buttons. The test stores and switches the language, loads the scene that a screen belongs to
 * and hands its name to OpenAndInspect. That lays the screen out for each size and lets Inspect
 * walk down the object tree.
 */
#include "data/data_storage.h"
#include "data/scene_names.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "match/screens/templates.h"
#include "support/journey_test.h"
#include "ui/localization/language_switcher.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

/// Text that had to shrink below this is no longer readable on a phone.
constexpr float kSmallestText = 13;

class EveryScreenTest : public JourneyTest, public testing::WithParamInterface<const char*> {
protected:
    /// Checks what is shown, and the texts of the hidden panels too.
    static void Inspect(Object& object) {
        if (auto* label = object.Get<Label>(); label && !label->Text().empty()) {
            EXPECT_FALSE(label->Text().starts_with("MISSING LANG:")) << label->Text();
            for (const auto& line : LayOutText(label->Text(), *label->style.font).lines) {
                EXPECT_EQ(line->missingGlyphs, 0) << label->Text();
            }
            if (object.IsActiveInScene()) {
                EXPECT_GE(label->ShownSize(), kSmallestText) << label->Text();
            }
        }
        // A button in a scroll view may lie outside the window, since it can be scrolled into
        // sight, so only the others are checked, and only by their centre.
        const auto* button = object.IsActiveInScene() ? object.Get<Button>() : nullptr;
        if (button && !object.FindAbove<ScrollView>()) {
            EXPECT_TRUE((Rect{Vec2(0), ScreenSize()}.Contains(button->ScreenBounds().Centre()))) << object.name;
        }
        for (const auto& child : object.Children()) Inspect(*child);
    }

    void OpenAndInspect(const std::string& name) {
        SCOPED_TRACE(name);
        const Handle<Object> screen = UISystem::ShowUI(name);
        m_Driver->Wait(0.7f);
        // These are 4:3, 21:9 and 16:9. Each size needs a frame and a Compose before the bounds
        // are read, and the handle is tested each time because a screen may have closed by itself.
        for (const Vec2 size : {Vec2(1200, 900), Vec2(2100, 900), Vec2(1600, 900)}) {
            Shared<Display>().size = size;
            m_Driver->Frame();
            m_Driver->TheGame().Compose();
            if (screen) Inspect(*screen);
        }
    }
};

TEST_P(EveryScreenTest, OpensWithNothingMissingOrOutOfReach) {
    m_Options.device.m_Internet = false;
    StartAsRegular();
    // Stored too, or the picker of the next scene would bring back the language of the save.
    Shared<Preferences>().SetText(LanguageSwitcher::CurrentLanguageKey, GetParam());
    SwitchLanguage(GetParam());
    Shared<DataStorage>().Coin = 25000;

    // Used as a list of names only: a screen found here is opened in the match scene, the others
    // in the menu.
    Templates matchScreens;
    AddMatchScreenTemplates(matchScreens);
    for (const auto& [name, build] : Shared<UIData>().m_UIPrefabs.All()) {
        LoadScene(matchScreens.Find(name) ? kMatchScene : kMenuScene);
        m_Driver->Wait(0.1f);
        OpenAndInspect(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenTest, testing::Values("FA", "EN"));

}  // namespace
}  // namespace pelmora::test
