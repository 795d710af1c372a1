/*
 * Makes a floating stick: a touch in the left part of the screen sets its base, and later frames
 * measure the finger from there. Without such a touch it rests and merely mimics the keys.
 */
#include "match/controls/joystick_stick.h"

#include "engine/render/screen.h"
#include "match/controls/joystick.h"
#include "match/pitch/pitch_math.h"

namespace pelmora {
namespace {

constexpr float kShareOfWidth = 0.6f;
/// The base is drawn after a finger that strays farther than this share of the screen's height.
constexpr float kLeashShareOfHeight = 0.2f, kFollowRate = 5;
constexpr Vec2 kRestingPlace{300, 230};
constexpr float kKeyTilt = 52;

}  // namespace

void Joystick_Stick::OnFrame() {
    for (const Pointer& touch : Joystick::GeneralJoystick->Touches()) {
        if (touch.position.x < kShareOfWidth * ScreenSize().x) return Follow(touch.position);
    }
    Rest();
}

void Joystick_Stick::OnDisable() {
    m_PrevTouch = false;
    StickDirection = Vec3(0);
}

void Joystick_Stick::Follow(Vec2 finger) {
    // The origin is set only on the first frame of a touch; Rest and OnDisable clear the flag so
    // that the next touch sets it afresh.
    if (!std::exchange(m_PrevTouch, true)) m_OriginPosition = Vec3(finger, 0);
    const Vec2 origin = m_OriginPosition;
    Back->position = FromCentre(origin / m_MainRect->PixelsPerUnit());
    Stick->position = FromCentre(finger / m_MainRect->PixelsPerUnit());

    const Vec2 offset = (finger - origin) / ScreenSize().y;
    StickDirection = Vec3(Direction(offset), 0);
    // On a screen 1080 pixels high the leash is 216 pixels. Beyond it the base trails the finger,
    // so turning back takes less movement.
    if (glm::length(offset) > kLeashShareOfHeight) m_OriginPosition = Vec3(Approach(origin, finger, kFollowRate), 0);
}

void Joystick_Stick::Rest() {
    m_PrevTouch = false;
    StickDirection = Vec3(0);
    Back->position = FromCentre(kRestingPlace);
    // Held keys only tilt the knob; StickDirection stays zero, so keys have to be read through
    // KeyDirection.
    Stick->position = Back->position + Direction(Joystick::GeneralJoystick->KeyDirection()) * kKeyTilt;
}

Vec3 Joystick_Stick::FromCentre(Vec2 canvasPoint) const {
    // Moves the origin from the screen's corner to its centre, in canvas units: at 1920 by 1080
    // pixels and 1.5 pixels per unit, (300, 230) becomes (-340, -130).
    return {canvasPoint - ScreenSize() / (2 * m_MainRect->PixelsPerUnit()), 0};
}

}  // namespace pelmora
