/*
 * Turns the touches that Joystick lets through into Hold and Pressed for one round button,
 * refreshed in each frame and cleared when it is disabled.
 */
#include "match/controls/joystick_button.h"

#include "match/controls/joystick.h"

namespace pelmora {
namespace {

constexpr float kSunkScale = 0.9f;

}  // namespace

void JoystickButton::OnFirstFrame() {
    MyJoystick = Joystick::GeneralJoystick;
}

void JoystickButton::OnFrame() {
    const auto touch = FindTouch();
    Hold = touch.has_value();
    // A finger also presses by sliding on, but the mouse only by going down there. PreHold must
    // still hold the last frame's value here, so it is updated afterwards.
    Pressed = touch && (touch->id == kMousePointer ? touch->began : !PreHold);
    PreHold = Hold;
    HitPosition = touch ? Vec3(touch->position, 0) : Vec3(0);
    if (Pressed) LogFrame("{}- Pressed", Owner().name);
    if (Hold) LogFrame("{}- Hold", Owner().name);

    ButtonShape->scale = Vec3(Hold || MyJoystick->IsKeyHeld(m_Key) ? kSunkScale : 1);
}

std::optional<Pointer> JoystickButton::FindTouch() const {
    const auto touches = MyJoystick->Touches();
    if (touches.empty()) return std::nullopt;
    const Rect bounds = m_Area.ScreenBounds();
    for (const Pointer& touch : touches) {
        // Half the width is the radius, so a touch in a corner of the square misses.
        if (glm::distance(touch.position, bounds.Centre()) <= bounds.Size().x / 2) return touch;
    }
    return std::nullopt;
}

}  // namespace pelmora
