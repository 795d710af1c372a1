/*
 * Lays out the training cards and ties them to the touch controls they explain. BuildTutorialUI
 * fills Tutorial_A's panels, which that component then shows one at a time. Each hint panel holds
 * its card together with a ring that follows its control on the screen, so switching the panel
 * switches both.
 */
#include "engine/canvas/canvas.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "match/controls/joystick.h"
#include "match/screens/tutorials.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

/// Keeps its element round one of the touch controls, and out of sight while those are hidden.
class ControlHighlight final : public Component {
public:
    explicit ControlHighlight(const Object& control) : m_Control(control.Get<Element>()) {}

private:
    void OnLateFrame() override {
        Element& ring = *Owner().Get<Element>();
        // Hidden through alpha, with the object left active, so that this same method can bring
        // the ring back when the control runs again.
        ring.alpha = m_Control->IsRunning() ? 1 : 0;
        if (!m_Control->IsRunning()) return;
        const float pixelsPerUnit = Owner().FindAbove<Canvas>()->PixelsPerUnit();
        const Rect bounds = m_Control->ScreenBounds();
        // The bounds are in pixels and the layout in canvas units. At 2 pixels per unit a control
        // 200 pixels wide gives 100 + 60 = 160 units, which leaves 30 free on either side.
        ring.layout.size = bounds.Size() / pixelsPerUnit + kClearance;
        // Measured from the middle of the screen: on one 1920 pixels wide, at 2 pixels per unit, a
        // control centred at x = 1600 puts the ring at 320.
        Owner().position = Vec3((bounds.Centre() - ScreenSize() / 2.f) / pixelsPerUnit, 0);
    }

    /// Wide enough to take in the key cap on a button's corner.
    static constexpr float kClearance = 60;

    Handle<Element> m_Control;
};

void PointAt(Widget panel, const Object& control) {
    // The ring's place comes from real screen pixels, so mirroring the layout would take it away
    // from its control.
    const Widget highlight = panel.Stack().Overlay().Unmirrored();
    highlight.Add<ControlHighlight>(control);
    highlight.Image("banners/ring").Fill().Pulse();
    // From the upper left, where no other control lies.
    const Widget pointer = highlight.Image("banners/pointer").Size(84, 94).Overlay().At(Anchor::TopStart);
    pointer.Margin(-30, -54, 0, 0).Float().Owner().rotation.z = 40;
}

/// The coach's card, between the stick and the buttons. A hint has one wording for thumbs and one that names the keys.
Widget AddHint(Widget screen, const std::string& id, const Object& control, Tutorial_A& ui) {
    const Widget panel = screen.Stack().Fill();
    PointAt(panel, control);
    const Widget card = panel.Panel(Surface::Paper).Size(610, 172).At(Anchor::Bottom).Margin(0, 0, 0, 10);
    card.Owner().position.x = -46;
    card.AsColumn(-4).Padding(140, 10, 22, 14).PopIn();
    // The picture is 160 wide and starts 18 outside the card, so it covers 142 inside, about what
    // the card's start padding of 140 keeps free of text.
    card.Icon("messages/coach", 160).Overlay().At(Anchor::BottomStart).Margin(-18, 0, 0, 4);
    card.Caption(id, 38).Tint(theme::kBlue).TextAtStart();
    // The caption uses the bare id and the sentence adds a suffix, so "tutorial.move" also needs
    // the texts "tutorial.move.touch" and "tutorial.move.keys".
    const char* wording = Shared<Device>().IsAndroid() ? ".touch" : ".keys";
    card.Sentence(id + wording, 26).Size(kFill, 100).Tint(theme::kInk).TextAtStart();
    // Every hint card carries its own skip plate, so the training can be left at any step.
    const Widget skip = card.Plate(ON_TAP(ui, BtnOk), Style::Dark).Height(68).Padding(20, 2, 20, 14);
    skip.Overlay().At(Anchor::TopEnd).Margin(0, -34, 10, 0).Title("tutorial.skip", 26);
    return panel;
}

Widget AddFarewell(Widget screen, Tutorial_A& ui) {
    const Widget card = screen.Panel(Surface::Window).Width(900).At(Anchor::Top).Margin(0, 190, 0, 0);
    card.AsRow(24).Padding(36, 66, 40, 40).PopIn();
    const Widget medal = card.Stack();
    medal.Rays(340);
    medal.Icon("icons/medal-gold", 190).Pulse();
    const Widget words = card.Column(14).Width(kFill);
    words.Sentence(Shared<Device>().IsAndroid() ? "tutorial.done.touch" : "tutorial.done.keys", 28);
    words.Button(ON_TAP(ui, BtnOk), Style::Main, "tutorial.finish", "icons/check").Shortcut(Key::Enter);
    Ribbon(card, "tutorial.done", Style::Go);
    return card;
}

}  // namespace

Widget AddHintPicture(Widget screen, std::string name, std::string_view textId) {
    const Widget card = screen.Panel(Surface::Paper).Named(std::move(name)).Overlay().Size(660, 150);
    card.AsRow().Padding(150, 14, 26, 18).PopIn().Shown(false);
    card.Icon("messages/coach", 150).Overlay().At(Anchor::BottomStart).Margin(-16, 0, 0, 2);
    card.Sentence(textId, 27).Fill().Tint(theme::kInk).TextAtStart();
    return card;
}

void BuildTutorialUI(Object& root) {
    auto& ui = root.Add<Tutorial_A>();
    const Widget screen = Screen(root);
    // Dereferenced straight away, so the joystick must exist before this screen is built.
    const Joystick& controls = *Joystick::GeneralJoystick;
    const Object& action = controls.ButtonA->Owner();
    // The order must follow Tutorial_A::Hint, since Co_Coach picks panels by those values.
    // Shooting and tackling share button A and so point at the same control.
    ui.m_Tutorials = {
        AddHint(screen, "tutorial.move", *controls.LeftStick->Back, ui),
        AddHint(screen, "tutorial.pass", controls.ButtonB->Owner(), ui),
        AddHint(screen, "tutorial.shoot", action, ui),
        AddHint(screen, "tutorial.tackle", action, ui),
        AddFarewell(screen, ui),
    };
}

}  // namespace pelmora
