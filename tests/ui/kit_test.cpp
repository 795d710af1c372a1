/*
 * Small screens are built from kit widgets and checked for layout, scrolling and text entry. Show
 * registers a builder as the template "Sample" and opens it through m_Driver, while handles caught
 * inside the builder let the test inspect the elements afterwards.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/render/screen.h"
#include "support/journey_test.h"
#include "ui/kit/frames.h"
#include "ui/localization/language_switcher.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class Sample : public Component {
public:
    void Choose(int number) { m_Chosen.push_back(number); }

    std::vector<int> m_Chosen;
};

class KitTest : public JourneyTest {
protected:
    KitTest() { StartAsRegular(); }

    void Show(const std::function<void(Widget, Sample&)>& build) {
        // The stored builder holds a reference to build, so the template is opened before Show
        // returns.
        Shared<UIData>().m_UIPrefabs.Add("Sample", [&](Object& root) {
            m_Ui = root.Add<Sample>();
            build(Veil(Screen(root)), *m_Ui);
        });
        m_Driver->Open("Sample");
    }

    static Rect BoundsOf(const Handle<Element>& element) {
        // Bounds come from the last layout, so a change of language or screen size needs a new one
        // first.
        Shared<CanvasSystem>().LayOut();
        return element->ScreenBounds();
    }

    void Press(Key key) {
        m_Driver->SetKey(key, true);
        m_Driver->SetKey(key, false);
        m_Driver->Wait(0.1f);
    }

    Handle<Sample> m_Ui;
};

TEST_F(KitTest, ARowSharesItsRoomAndMirrorsWithTheLanguage) {
    Handle<Element> first, filler, pinned;
    Show([&](Widget screen, Sample&) {
        const auto row = screen.Row(20).Size(1000, 100);
        first = row.Stack().Size(200, 100);
        filler = row.Stack().Fill();
        pinned = screen.Stack().Fill().Unmirrored().Stack().Size(10, 10).At(Anchor::TopStart);
    });
    // The 1000 by 100 row is centred on 1600 by 900, so it spans x 300 to 1300. Persian starts at
    // the right: first takes 1100 to 1300, and filler gets what is left after the gap of 20, 300
    // to 1080.
    EXPECT_EQ(BoundsOf(first), (Rect{{1100, 400}, {1300, 500}}));
    EXPECT_EQ(BoundsOf(filler), (Rect{{300, 400}, {1080, 500}}));
    EXPECT_EQ(BoundsOf(pinned).min, Vec2(0, 890));

    SwitchLanguage("EN");
    EXPECT_EQ(BoundsOf(first), (Rect{{300, 400}, {500, 500}}));
    Shared<Display>().size = {800, 600};
    // Half the width halves the scale: the row is 500 wide from x 150, and first is 100 by 50.
    EXPECT_EQ(BoundsOf(first), (Rect{{150, 275}, {250, 325}}));
}

TEST_F(KitTest, DraggingAListScrollsItWithoutTappingAndStopsAtItsEnd) {
    Handle<Element> last;
    Show([&](Widget screen, Sample& ui) {
        const auto list = screen.List(0).Size(400, 600).Padding(0);
        for (int i = 0; i < 10; ++i) last = list.Card(ON_TAP(ui, Choose, i)).Size(kFill, 100);
    });
    // The finger climbs 300 pixels. Ten cards of 100 in a list of 600 leave 400 to scroll, so the
    // rest must come after the lift.
    for (float y = 700; y >= 400; y -= 50) {
        m_Driver->Touch(1, {800, y});
        m_Driver->Frame();
    }
    m_Driver->Lift(1);
    m_Driver->Wait(2);
    EXPECT_TRUE(m_Ui->m_Chosen.empty());
    // The centred list's lower edge is at y 150, where the last card comes to rest.
    EXPECT_NEAR(BoundsOf(last).min.y, 150, 1);

    m_Driver->Tap("Choose:0");
    EXPECT_EQ(m_Ui->m_Chosen, std::vector{0});
}

TEST_F(KitTest, FieldsEditAtTheCaretHidePasswordsAndReadPersianDigits) {
    Handle<InputField> name, password, number;
    Show([&](Widget screen, Sample&) {
        const auto form = screen.Column().Width(500);
        name = form.Input("name", "", InputField::Kind::Text, 5);
        password = form.Input("password", "", InputField::Kind::Password);
        number = form.Input("number", "", InputField::Kind::Digits);
    });
    m_Driver->Tap("name");
    m_Driver->Type("سلم");
    // In right-to-left text Right steps back over the last letter, so the next one lands before
    // it.
    Press(Key::Right);
    m_Driver->Type("ا");
    Press(Key::End);
    // Four of the five letters allowed are used, so one mark fits.
    m_Driver->Type("!!!");
    Press(Key::Tab);
    m_Driver->Type("secret");
    Press(Key::Backspace);
    Press(Key::Tab);
    m_Driver->Type("۱۲a3");

    EXPECT_EQ(name->Text(), "سلام!");
    EXPECT_EQ(password->Text(), "secre");
    EXPECT_FALSE(m_Driver->Shows("secre"));
    EXPECT_EQ(number->Text(), "123");
}

}  // namespace
}  // namespace pelmora::test
