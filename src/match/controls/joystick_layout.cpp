/*
 * Builds the widgets of the controls and hands them to Joystick, which later changes their
 * captions, pictures and charge. Each button is two nested widgets: a touch area that carries
 * JoystickButton, and inside it the visible shape that sinks. Because only the shape is scaled,
 * the touch area keeps its size during a press.
 */
#include "engine/device/device.h"
#include "match/controls/joystick.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

// The side is the visible diameter; AddShape adds the touch margin to it.
struct ButtonPlan {
    const char* name;
    Style style;
    Key key;
    const char* keyCap;
    float side;
    /// From the bottom right corner of the screen.
    Vec2 centre;
};

// All four lie under the right thumb, clear of the stick's share of the screen.
constexpr ButtonPlan kAction{"ButtonA", Style::Danger, Key::X, "X", 190, {128, 124}};
// The touch circles stay just clear of each other: the centres of ButtonA and ButtonB are about
// 190 apart, against reaches of 105 + 81 = 186. Each button looks for its touch by itself, so if
// the circles overlapped, one finger could hold two buttons.
constexpr ButtonPlan kPass{"ButtonB", Style::Compete, Key::Z, "Z", 142, {316, 94}};
constexpr ButtonPlan kSprint{"ButtonC", Style::Reward, Key::C, "C", 120, {470, 80}};
constexpr ButtonPlan kTechnique{"ButtonD", Style::Clan, Key::V, "V", 112, {94, 306}};

/// A thumb that is not looked at lands a little wide.
constexpr float kTouchMargin = 10;

// The same test as in Joystick::TakesKeys, so key caps and arrows are shown just where keys are
// taken.
bool HasKeyboard() {
    return !Shared<Device>().IsAndroid();
}

Widget AddShape(Widget screen, const ButtonPlan& plan, Handle<JoystickButton>& button) {
    const float reach = plan.side / 2 + kTouchMargin;
    const Widget area = screen.Stack().Named(plan.name).Size(2 * reach, 2 * reach).At(Anchor::BottomEnd);
    // For ButtonA the reach is 95 + 10 = 105, so its area lies 23 from the right edge and 19 from
    // the bottom, which puts the centre at (128, 124).
    area.Margin(0, 0, plan.centre.x - reach, plan.centre.y - reach);
    const Widget shape = area.Stack().Size(plan.side, plan.side);
    button = area.Add<JoystickButton>(area.As<Element>(), plan.key);
    button->ButtonShape = shape;
    return shape;
}

/// Returns the column on the button's face.
Widget AddFace(Widget shape, const ButtonPlan& plan) {
    shape.Icon(PictureOf("round", plan.style), plan.side);
    const Widget face = shape.Column(-6).Size(plan.side * 0.76f, plan.side * 0.8f).Margin(0, 0, 0, plan.side * 0.08f);
    if (HasKeyboard()) {
        // The margin shrinks with the button: 6.5 for a side of 190, but -5.2 for 112, where the
        // cap sticks out past the corner.
        const Widget cap = shape.Stack().Size(40, 42).At(Anchor::TopStart).Margin(plan.side * 0.15f - 22);
        cap.Image("controls/key").Fill();
        cap.Caption("", 25).Says(plan.keyCap).Tint(theme::kInk).Margin(0, 0, 0, 4);
    }
    return face;
}

Widget AddButton(Widget screen, const ButtonPlan& plan, Handle<JoystickButton>& button) {
    return AddFace(AddShape(screen, plan, button), plan);
}

void AddTechniqueButton(Widget screen, Joystick& joystick) {
    const Widget shape = AddShape(screen, kTechnique, joystick.ButtonD);
    joystick.m_TechniqueLight = shape.Icon("controls/glow", 220).Overlay().Pulse().Shown(false);
    // The ring is 140 across and the button 112, so 14 of it shows all round. ShowTechnique fills
    // it through fillAmount.
    shape.Icon("controls/charge-track", 140).Overlay();
    joystick.m_TechniqueFill = shape.Icon("controls/charge", 140).Overlay();
    joystick.m_TechniqueFill->fillMethod = Image::FillMethod::Radial;
    AddFace(shape, kTechnique).Icon("icons/bolt", 70);
}

void AddStick(Widget screen, Joystick& joystick) {
    auto& stick = screen.Add<Joystick_Stick>();
    stick.m_MainRect = screen;
    stick.Back = screen.Icon(HasKeyboard() ? "controls/stick-arrows" : "controls/stick", 232);
    stick.Stick = screen.Icon(PictureOf("round", Style::Light), 112);
    joystick.LeftStick = stick;
}

}  // namespace

void BuildJoystick(Object& root) {
    auto& joystick = root.Add<Joystick>();
    const Widget screen = Screen(root).Unmirrored();
    AddStick(screen, joystick);

    const Widget action = AddButton(screen, kAction, joystick.ButtonA);
    joystick.m_ActionIcon = action.Icon("", 70);
    joystick.m_ActionPictures = {FindPicture("icons/tackle"), FindPicture("icons/ball")};
    joystick.JoyButtonTexts = {action.Title("", 42), AddButton(screen, kPass, joystick.ButtonB).Title("", 36)};
    // The order matters to ShowCaptions: the pair without the ball comes first, then the pair with
    // it, and in each pair button A precedes button B.
    joystick.JoyButtonStrings = {Localize("controls.tackle"), Localize("controls.switch"), Localize("controls.shoot"),
                                 Localize("controls.pass")};
    AddButton(screen, kSprint, joystick.ButtonC).Title("controls.sprint", 29);
    AddTechniqueButton(screen, joystick);
}

}  // namespace pelmora
