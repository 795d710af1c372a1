/*
 * Lays out and draws the running canvases and routes pointers, the wheel and shortcut keys to
 * their elements. Drawing goes from the lowest canvas to the highest, hit testing the other way,
 * so what is seen on top is also hit first. At the start of a frame lifted pointers are settled
 * first, then presses and moves, then hovering and last the keys. A press opens a Gesture, which
 * follows its pointer until release and decides between a tap and a drag.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/input_field.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

/// A press that moves this share of the screen's height inside a list scrolls it instead of tapping.
constexpr float kDragThreshold = 0.016f;

}  // namespace

// The span looks into m_Shown, which each call rebuilds, so it must not be held across another
// call, including one made through LayOut() or HitTest().
std::span<Canvas* const> CanvasSystem::Shown() {
    std::erase_if(m_Canvases, [](const auto& canvas) { return !canvas; });
    m_Shown.clear();
    for (const auto& canvas : m_Canvases) {
        if (!canvas->IsRunning()) continue;
        // Inserting at the upper bound keeps canvases of equal order as they were added: orders 0,
        // 5, 0 become first 0, second 0, 5.
        m_Shown.insert(std::ranges::upper_bound(m_Shown, canvas->order, {}, &Canvas::order), canvas.Get());
    }
    return m_Shown;
}

void CanvasSystem::LayOut() {
    for (Canvas* canvas : Shown()) Guarded(*canvas, [&] { canvas->LayOutNow(); });
}

void CanvasSystem::Draw(DrawList& list) {
    LayOut();
    const auto shown = Shown();
    // The canvases below the topmost one that drew a cover are covered.
    std::size_t covered = 0;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        Canvas& canvas = *shown[index];
        list.Seal();
        // The flag is shared by all elements, so it is cleared before each canvas to learn whether
        // this one drew a cover.
        Element::s_CoverDrawn = false;
        const Affine toPixels = canvas.UnitsToPixels();
        Guarded(canvas, [&] { canvas.Draw({list, toPixels, toPixels}, canvas.PixelsPerUnit()); });
        if (Element::s_CoverDrawn) covered = index + 1;
    }
    // If the middle of three canvases covers, `covered` is 2: the lowest is marked, the middle and
    // top are not. If only the lowest covers, no canvas is marked, but the scenery is. Elements
    // read these marks in the next drawing.
    for (std::size_t index = 0; index < shown.size(); ++index) shown[index]->covered = index + 1 < covered;
    Shared<Clock>().sceneryCovered = covered > 0;
}

Element* CanvasSystem::HitTest(Vec2 pixel) {
    const auto shown = Shown();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        if (Element* hit = (*canvas)->HitTest((*canvas)->UnitsToPixels(), pixel)) return hit;
    }
    return nullptr;
}

std::optional<Vec2> CanvasSystem::ReachablePoint(const Button& button) {
    const Rect bounds = button.ScreenBounds();
    // The middle is tried first, then points towards the corners, so a partly covered button can
    // still be found. On one of 200 by 100 pixels the first two tries lie 100, 50 and 40, 20 from
    // its lower bounds.
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f), Vec2(0.02f)}) {
        const Vec2 pixel = bounds.min + bounds.Size() * share;
        if (Rect{Vec2(0), ScreenSize()}.Contains(pixel) && HitTest(pixel) == &button) return pixel;
    }
    return std::nullopt;
}

void CanvasSystem::BeginFrame() {
    const Input& input = Shared<Input>();
    for (const Pointer& pointer : input.Lifted()) {
        const auto gesture = std::ranges::find(m_Gestures, pointer.id, &Gesture::id);
        if (gesture == m_Gestures.end()) continue;
        // Copied and erased before Release(), since the click may run any callback and the gesture
        // must be over by then.
        const Gesture ended = *gesture;
        m_Gestures.erase(gesture);
        Release(ended, pointer.position);
    }
    for (const Pointer& pointer : input.Pointers()) {
        if (pointer.began) Press(pointer);
        const auto gesture = std::ranges::find(m_Gestures, pointer.id, &Gesture::id);
        if (gesture != m_Gestures.end()) Move(*gesture, pointer.position);
    }
    Hover(input);
    PressShortcuts(input);
}

void CanvasSystem::Press(const Pointer& pointer) {
    LayOut();
    Element* hit = HitTest(pointer.position);
    // A press anywhere but on the focused field takes the focus away, even when it hits nothing.
    if (InputField::m_Focused.Get() != hit) InputField::m_Focused = nullptr;
    if (!hit) return;

    auto* button = dynamic_cast<Button*>(hit);
    // A disabled button, or one already held by another pointer, is not taken up. The gesture is
    // still recorded, so a list can be scrolled from there.
    if (button && (!button->interactable || button->m_Held)) button = nullptr;
    auto* scroll = hit->Owner().FindAbove<ScrollView>();
    if (scroll) scroll->BeginDrag();
    m_Gestures.push_back({pointer.id, pointer.position, pointer.position, button, scroll});
}

void CanvasSystem::Move(Gesture& gesture, Vec2 position) {
    if (gesture.scroll && gesture.scroll->Range() > 0) {
        // Once set, dragging stays set, even if the pointer returns to its start. On a screen 1080
        // pixels high the threshold is 0.016 * 1080 = 17.28 pixels.
        gesture.dragging |= glm::distance(position, gesture.start) > kDragThreshold * ScreenSize().y;
        if (gesture.dragging) gesture.scroll->Drag(position - gesture.last);
    }
    // Sliding off the button lets it up and sliding back presses it again, unless a drag has
    // begun.
    if (gesture.button) gesture.button->m_Held = !gesture.dragging && HitTest(position) == gesture.button.Get();
    gesture.last = position;
}

void CanvasSystem::Release(const Gesture& gesture, Vec2 position) {
    if (gesture.scroll) gesture.scroll->EndDrag();
    if (!gesture.button) return;
    // Laid out afresh, since another pointer may just have opened something over the button.
    LayOut();
    const bool tapped = !gesture.dragging && gesture.button->interactable && HitTest(position) == gesture.button.Get();
    gesture.button->m_Held = false;
    // The click comes last, because its callback may destroy the button.
    if (tapped) gesture.button->Click();
}

void CanvasSystem::Hover(const Input& input) {
    const bool onScreen = Rect{Vec2(0), ScreenSize()}.Contains(input.MousePosition());
    Element* hit = onScreen ? HitTest(input.MousePosition()) : nullptr;
    // The old mark is cleared before the new one is set, so a button that stays under the mouse
    // keeps it.
    if (m_Hovered) m_Hovered->m_Hovered = false;
    m_Hovered = dynamic_cast<Button*>(hit);
    if (m_Hovered) m_Hovered->m_Hovered = true;

    if (!hit || input.Wheel() == 0) return;
    if (auto* scroll = hit->Owner().FindAbove<ScrollView>()) scroll->Wheel(input.Wheel());
}

void CanvasSystem::PressShortcuts(const Input& input) {
    for (const Key key : {Key::Escape, Key::Enter}) {
        if (!input.WasPressed(key)) continue;
        // While a field has the focus, Escape only takes the focus away and Enter presses no
        // button.
        if (InputField::m_Focused) {
            if (key == Key::Escape) InputField::m_Focused = nullptr;
            continue;
        }
        LayOut();
        // A copy is needed: FindShortcut() hit-tests through ReachablePoint(), which rebuilds
        // m_Shown during the search.
        const std::vector canvases(m_Shown.rbegin(), m_Shown.rend());
        for (const Canvas* canvas : canvases) {
            if (Button* button = FindShortcut(canvas->Owner(), key)) return button->Click();
        }
    }
}

// Searches depth first, an object before its children, and skips inactive branches whole. A button
// that is covered or off the screen does not end the search.
Button* CanvasSystem::FindShortcut(const Object& object, Key key) {
    if (!object.IsActiveInScene()) return nullptr;
    auto* button = object.Get<Button>();
    if (button && button->shortcut == key && button->interactable && ReachablePoint(*button)) return button;
    for (const auto& child : object.Children()) {
        if (Button* found = FindShortcut(*child, key)) return found;
    }
    return nullptr;
}

}  // namespace engine
