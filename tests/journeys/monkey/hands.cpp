/*
 * Plays the game with random input: taps, drags, wheel turns, keys and typed text, each reported
 * to Input and followed by a frame. Aim picks the button for a tap from Targets, which favours
 * those pressed least, and falls to the next one when a button can't be reached. The press counts
 * and the latest target are shared state: Aim updates them, Targets reads the counts, and Regret
 * marks the latest target down. What was pressed or typed is noted in the trail.
 */
#include "journeys/monkey/hands.h"

#include <algorithm>
#include <thread>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/input_field.h"
#include "engine/render/screen.h"
#include "engine/scene/task.h"

namespace pelmora::test {
namespace {

constexpr int kSecondFinger = 1, kRestingFinger = 2;
constexpr int kRegret = 1000;

constexpr std::array kEmails{"ava@example.com", "nima@example.com", "Sara@example.com"};
constexpr std::array kNames{"آرش", "Nima", "شیرهای البرز", "WWWWWWWWWWWWWWWWWWWWWWWW", "علی 10 (FC)"};
constexpr std::array kNumbers{"1", "2", "3", "12", "1001", "0", "99999999999"};
constexpr std::array kNonsense{"",      " ", "a*b%c,d", "'; DROP TABLE x; --", "{\"}\\", "\xff\xc3", "⚽\u200c\n",
                               "{0}{}", "@", "۱۲۳"};

// Buttons that differ only after the colon share a handler: "X/BtnBox:4" gives "X/BtnBox", and a
// name without a colon is returned whole.
std::string HandlerOf(const std::string& button) {
    return button.substr(0, button.find(':'));
}

const char* FittingText(const InputField& field, Random& random) {
    if (field.kind == InputField::Kind::Password) return "correct horse";
    if (field.kind == InputField::Kind::Digits) return AnyOf(kNumbers, random);
    return field.Owner().name.find("Name") != std::string::npos ? AnyOf(kNames, random) : AnyOf(kEmails, random);
}

// An inactive object ends its whole branch, while a button that is merely not interactable is
// skipped and its children are still visited. Input fields are collected as well, being buttons.
void CollectButtons(const Object& object, std::vector<Button*>& buttons) {
    if (!object.IsActiveInScene()) return;
    if (auto* button = object.Get<Button>(); button && button->interactable) buttons.push_back(button);
    for (const auto& child : object.Children()) CollectButtons(*child, buttons);
}

/// The canvases from the topmost down to the first that covers the screen.
std::vector<Canvas*> UncoveredCanvases() {
    auto& system = Shared<CanvasSystem>();
    const auto canvasAt = [&](Vec2 pixel) {
        const Element* hit = system.HitTest(pixel);
        return hit ? hit->Owner().FindAbove<Canvas>() : nullptr;
    };
    // A canvas hit in two opposite corners is taken to cover the screen, so the list starts with
    // it and what Shown() has before it is left out; with different hits or none, all canvases
    // stay.
    Canvas *corner = canvasAt(Vec2(1)), *otherCorner = canvasAt(ScreenSize() - Vec2(1));
    const auto shown = system.Shown();
    return {corner && corner == otherCorner ? std::ranges::find(shown, corner) : shown.begin(), shown.end()};
}

}  // namespace

void Hands::Frame(float seconds) const {
    // Far less than a frame: now and then a reply comes late, as it does on a slow network.
    if (Shared<Tasks>().IsWaitingForReply()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    m_Driver->TheDevice().Advance(seconds);
    m_Driver->TheGame().Tick(seconds);
}

std::vector<Hands::Target> Hands::Targets() {
    std::vector<Target> targets;
    for (const Canvas* canvas : UncoveredCanvases()) {
        std::vector<Button*> buttons;
        CollectButtons(canvas->Owner(), buttons);
        for (Button* button : buttons) {
            std::string name = canvas->Owner().name + "/" + button->Owner().name;
            const auto pressed = m_Presses.find(name);
            // A lower weight comes first. A fresh button whose handler was pressed 4 times has 1 +
            // 4 + 0 = 5, one pressed 3 times under that handler 1 + 4 + 6 = 11, and the random
            // factor shuffles them. The leading 1 keeps unused buttons from all ending at 0.
            const int presses =
                1 + m_HandlerPresses[HandlerOf(name)] + (pressed == m_Presses.end() ? 0 : 2 * pressed->second);
            targets.push_back({button, std::move(name), static_cast<float>(presses) * m_Random.Float(0.05f, 1)});
        }
    }
    std::ranges::sort(targets, {}, &Target::staleness);
    return targets;
}

std::optional<Vec2> Hands::Aim() {
    for (const Target& target : Targets()) {
        // Scrolled into view first, since a button outside its list's window can't be reached by a
        // tap.
        if (auto* list = target.button->Owner().FindAbove<ScrollView>()) list->Reveal(*target.button);
        const auto point = Shared<CanvasSystem>().ReachablePoint(*target.button);
        if (!point) continue;
        m_Latest = target.name;
        // Counted at aiming, before the caller taps, so a second Aim already leans towards another
        // button.
        ++m_Presses[m_Latest];
        ++m_HandlerPresses[HandlerOf(m_Latest)];
        m_Trail.Note("    " + m_Latest);
        return point;
    }
    return std::nullopt;
}

void Hands::Regret() {
    // Targets doubles this count, so the button weighs at least 2000 * 0.05 = 100 and comes late
    // from now on; the count of its handler is left alone, which spares its siblings.
    m_Presses[m_Latest] += kRegret;
}

Vec2 Hands::AnyPoint() {
    return Vec2{m_Random.Float(0, 1), m_Random.Float(0, 1)} * ScreenSize();
}

void Hands::Point(Vec2 point, bool down, int finger) const {
    // Finger 0 stands for the mouse except on Android; the other fingers stay touches everywhere.
    const bool isMouse = finger == 0 && !m_Driver->TheDevice().IsAndroid();
    Shared<Input>().Report(Input::PointerChange{isMouse ? kMousePointer : finger, point, down});
}

void Hands::TapAt(Vec2 point) const {
    for (const bool down : {true, false}) {
        Point(point, down);
        Frame();
    }
}

bool Hands::Tap() {
    const auto point = Aim();
    if (point) TapAt(*point);
    return point.has_value();
}

void Hands::DoubleTap() {
    // Aimed once, so the second tap hits whatever the first one has opened there.
    const Vec2 point = Aim().value_or(AnyPoint());
    TapAt(point);
    TapAt(point);
}

void Hands::TapWithTwoFingers() {
    const Vec2 first = Aim().value_or(AnyPoint()), second = Aim().value_or(AnyPoint());
    for (const bool down : {true, false}) {
        Point(first, down);
        Point(second, down, kSecondFinger);
        Frame();
    }
}

void Hands::TapAnywhere() {
    TapAt(AnyPoint());
}

void Hands::Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Point(from, true);
    Frame();
    Point(to, true);
    Frame();
    Point(to, false);
    Frame();
}

void Hands::Rest() {
    const auto pointers = Shared<Input>().Pointers();
    const auto resting = std::ranges::find(pointers, kRestingFinger, &Pointer::id);
    if (resting == pointers.end()) {
        Point(m_Random.Int(0, 4) ? AnyPoint() : Aim().value_or(Vec2(0)), true, kRestingFinger);
    } else {
        const bool moves = m_Random.Int(0, 2);
        // The flag serves twice: true slides the finger while it stays down, false lifts it where
        // it is. Between calls the finger can stay on the screen while others tap.
        Point(moves ? AnyPoint() : resting->position, moves, kRestingFinger);
    }
    Frame();
}

void Hands::TurnWheel() {
    Shared<Input>().Report(Input::MouseMove{AnyPoint()});
    Shared<Input>().Report(Input::WheelTurn{m_Random.Float(-20, 20)});
    Frame();
}

void Hands::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Shared<Input>().Report(Input::KeyChange{key, down});
        Frame();
    }
}

void Hands::HoldOrReleaseKey() {
    const auto key = static_cast<Key>(m_Random.Int(0, static_cast<int>(Key::Count)));
    m_Trail.Note(fmt::format("    key {}", static_cast<int>(key)));
    Shared<Input>().Report(Input::KeyChange{key, !Shared<Input>().IsHeld(key)});
    Frame();
}

void Hands::FillForm() {
    std::vector<Button*> buttons;
    for (const Canvas* canvas : UncoveredCanvases()) CollectButtons(canvas->Owner(), buttons);
    // Handles, since the frames run in this loop may destroy buttons collected before it; a lost
    // one gives null and is skipped.
    for (const Handle<Button>& button : std::vector<Handle<Button>>(buttons.begin(), buttons.end())) {
        auto* field = dynamic_cast<InputField*>(button.Get());
        const auto point = field ? Shared<CanvasSystem>().ReachablePoint(*field) : std::nullopt;
        if (!point) continue;
        const std::string text = m_Random.Int(0, 5) ? FittingText(*field, m_Random) : AnyOf(kNonsense, m_Random);
        m_Trail.Note("    " + field->Owner().name + " <- " + text);
        // A draw of 0 leaves the old content in place, so the typed text also meets fields that
        // are already filled.
        if (m_Random.Int(0, 10)) field->SetText("");
        TapAt(*point);
        Shared<Input>().Report(text);
        Frame();
    }
    Frame();
}

}  // namespace pelmora::test
