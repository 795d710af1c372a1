/*
 * Plays the game from outside by reporting input and running frames, and reads the screen back
 * from the canvases. Every wait goes through WaitFor, which steps Frame: first the device, then
 * the game. Queries walk the visible elements with ForEachElement, and taps look up a button, wait
 * for it to settle and then report a pointer. Callers count y downwards while the engine counts it
 * upwards, so positions are converted on the way in and out.
 */
#include "driver/driver.h"

#include <algorithm>
#include <fstream>

#include "driver/scripted_ad_network.h"
#include "driver/scripted_player.h"
#include "engine/canvas/canvas_system.h"
#include "engine/device/no_ad_network.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_pacer.h"
#include "engine/scene/task.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// How long a tap waits for a button that is still arriving.
constexpr float kArrivalSeconds = 0.75f;
// Apart from the small ids a script is likely to give its own touches, so a tap does not disturb a
// finger held down.
constexpr int kTappingFinger = 1000;

// Its own inverse, so it serves both directions: on a screen 900 high, y 700 becomes 200 and 200
// becomes 700.
Vec2 Flipped(Vec2 pixel) {
    return {pixel.x, ScreenSize().y - pixel.y};
}

/// Visits every visible element, from the lowest to the topmost.
void ForEachElement(const std::function<void(Element&)>& visit) {
    // An object that is inactive or has no Element ends the walk there, so its children are not
    // visited either.
    const std::function<void(const Object&)> walk = [&](const Object& object) {
        auto* element = object.IsActiveInScene() ? object.Get<Element>() : nullptr;
        if (!element) return;
        visit(*element);
        for (const auto& child : object.Children()) walk(*child);
    };
    auto& canvases = Shared<CanvasSystem>();
    canvases.LayOut();
    // Walks a copy of the list, so a visit that changes which canvases are shown does not upset
    // the loop.
    for (const Canvas* canvas : std::vector(canvases.Shown().begin(), canvases.Shown().end())) walk(canvas->Owner());
}

// Empty for a null or disabled button as well as for one with no reachable point; Tap tells these
// apart for its message.
std::optional<Vec2> TapPoint(const Button* button) {
    return button && button->interactable ? Shared<CanvasSystem>().ReachablePoint(*button) : std::nullopt;
}

}  // namespace

// The callback sets m_Device, which has to be declared before m_Game: its null initialiser has
// then already run and cannot wipe the pointer.
Driver::Driver(const Options& options)
    : m_Game(options.game,
             [&] {
                 Shared<Display>() = {options.size, options.framesPerSecond};
                 m_Device = &Provide<Device, SimulatedDevice>(options.device);
                 if (options.scriptedAds) {
                     Provide<AdNetwork, ScriptedAdNetwork>();
                 } else {
                     Provide<AdNetwork, NoAdNetwork>();
                 }
             }),
      m_Pacer(std::make_unique<FramePacer>()),
      m_FramesPerSecond(options.framesPerSecond),
      m_Realtime(options.realtime) {}

// Defined here because the unique_ptr members need the complete FramePacer and ScriptedPlayer,
// which the header only declares.
Driver::~Driver() = default;

ScriptedAdNetwork& Driver::Ads() {
    // Throws std::bad_cast unless the driver was made with scriptedAds.
    return dynamic_cast<ScriptedAdNetwork&>(Shared<AdNetwork>());
}

void Driver::SetAutoplay(bool playing) {
    // The old player goes before a new one is made, so two never exist together.
    m_ScriptedPlayer.reset();
    if (playing) m_ScriptedPlayer = std::make_unique<ScriptedPlayer>();
}

void Driver::Frame() {
    // Simulated time must not race ahead of a reply that takes real time.
    if (m_Realtime || Shared<Tasks>().IsWaitingForReply()) m_Pacer->Wait(m_FramesPerSecond);
    const float seconds = 1.f / static_cast<float>(m_FramesPerSecond);
    m_Device->Advance(seconds);
    m_Game.Tick(seconds);
}

void Driver::Wait(float seconds) {
    WaitFor([] { return false; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // At 60 frames a second 0.5 s gives 30 frames. The condition is tested before each and once
    // after the last, so one that already holds costs no frame.
    for (auto frames = std::lround(seconds * static_cast<float>(m_FramesPerSecond)); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Until(const std::string& screen, float seconds) {
    if (WaitFor([&] { return IsShown(screen); }, seconds)) return;
    std::string open;
    for (const auto& name : Screens()) open += " " + name;
    throw DriverError(fmt::format("{} did not open within {} s; open in {}:{}", screen, seconds, SceneName(), open));
}

Button* Driver::FindButton(const std::string& name) {
    Button* topmost = nullptr;
    ForEachElement([&](Element& element) {
        auto* button = element.Owner().name == name ? dynamic_cast<Button*>(&element) : nullptr;
        // The walk goes from lowest to topmost, so the last match wins.
        if (button) topmost = button;
    });
    // Scrolls the list even when the caller only asks, as CanTap does.
    if (auto* list = topmost ? topmost->Owner().FindAbove<ScrollView>() : nullptr) list->Reveal(*topmost);
    return topmost;
}

bool Driver::CanTap(const std::string& name) {
    return TapPoint(FindButton(name)).has_value();
}

void Driver::Tap(const std::string& name) {
    // As a player would, wait until the button stands still enough to be hit.
    constexpr float kStill = 4;
    std::optional<Vec2> point;
    WaitFor(
        [&] {
            // Keeps the point of the previous frame for comparison, so at least one frame passes
            // before a tap.
            const auto before = std::exchange(point, TapPoint(FindButton(name)));
            return before && point && glm::distance(*before, *point) < kStill;
        },
        kArrivalSeconds);
    // A button still moving when the time is up is tapped where it was last; only one without a
    // point is an error.
    if (!point) {
        const Button* button = FindButton(name);
        throw DriverError(name + (!button ? " is not shown" : !button->interactable ? " is disabled" : " is covered"));
    }
    const int pointer = m_Device->IsAndroid() ? kTappingFinger : kMousePointer;
    // Press and release each get a frame of their own, so the game sees both.
    for (const bool down : {true, false}) {
        Shared<Input>().Report(Input::PointerChange{pointer, *point, down});
        Frame();
    }
    // Moves the mouse off the screen, so it does not rest on what was tapped.
    Shared<Input>().Report(Input::MouseMove{Vec2(-1)});
}

void Driver::Touch(int id, Vec2 position) {
    Shared<Input>().Report(Input::PointerChange{id, Flipped(position), true});
    // Kept unconverted, because Lift converts it again to release the finger where it last was.
    m_Touches[id] = position;
}

void Driver::Lift(int id) {
    Shared<Input>().Report(Input::PointerChange{id, Flipped(m_Touches[id]), false});
}

// Runs no frame, unlike Type; the caller has to run one for the game to act on the key.
void Driver::SetKey(Key key, bool down) {
    Shared<Input>().Report(Input::KeyChange{key, down});
}

void Driver::Type(const std::string& text) {
    Shared<Input>().Report(text);
    Frame();
}

void Driver::Open(const std::string& screen) {
    if (!UISystem::FindUIByName(screen)) throw DriverError("there is no template named " + screen);
    UISystem::ShowUI(screen);
    Frame();
}

std::string Driver::SceneName() const {
    return Shared<Scene>().Name();
}

std::vector<std::string> Driver::Screens() const {
    std::vector<std::string> names;
    for (const auto& screen : UISystem::m_Main->m_UIStack) {
        // The stack can hold empty entries, which are skipped.
        if (screen) names.push_back(screen->name);
    }
    return names;
}

bool Driver::IsShown(const std::string& screen) const {
    const Object* open = UISystem::FindOpenUIByName(screen);
    return open && open->IsActiveInScene();
}

bool Driver::Shows(const std::string& text) {
    bool shown = false;
    ForEachElement([&](Element& element) {
        const auto* label = dynamic_cast<Label*>(&element);
        shown = shown || (label && label->Text().find(text) != std::string::npos);
    });
    return shown;
}

std::vector<Driver::VisibleElement> Driver::Elements() {
    std::vector<VisibleElement> elements;
    ForEachElement([&](Element& element) {
        const auto* label = dynamic_cast<Label*>(&element);
        // Unnamed elements are left out unless they are labels, whose text is worth reporting.
        if (element.Owner().name.empty() && !label) return;
        const Rect bounds = element.ScreenBounds();
        // The top left corner has the largest y in the engine's terms. On a screen 900 high,
        // bounds from (300, 400) to (500, 550) give the corner (300, 350).
        const Vec2 corner = Flipped({bounds.min.x, bounds.max.y});
        elements.push_back({element.Owner().name,
                            label ? label->Text() : "",
                            {corner, corner + bounds.Size()},
                            TapPoint(dynamic_cast<Button*>(&element)).has_value()});
    });
    return elements;
}

void Driver::Shot(const std::string& file) {
    const auto png = m_Game.Capture().ToPng();
    std::ofstream out(file, std::ios::binary);
    // Flushing brings out a late write error; a file that could not be opened fails here too.
    if (!out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
        throw DriverError("cannot write " + file);
    }
}

}  // namespace pelmora
