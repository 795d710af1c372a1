/*
 * Lets touches and keys through only while the controls run and time moves, so the buttons and the
 * stick need no pause check of their own. It also switches the captions, the action picture and
 * the technique button's charge display.
 */
#include "match/controls/joystick.h"

#include "engine/device/device.h"
#include "engine/scene/clock.h"

namespace pelmora {
namespace {

constexpr float kChargingAlpha = 0.8f;

}  // namespace

void Joystick::ShowCaptions(bool withBall) {
    const std::size_t first = withBall ? JoyButtonTexts.size() : 0;
    // With the ball, first is 2, so the two labels read strings 2 and 3 instead of 0 and 1.
    for (std::size_t i = 0; i < JoyButtonTexts.size(); ++i) JoyButtonTexts[i]->SetText(JoyButtonStrings[first + i]);
    m_ActionIcon->picture = m_ActionPictures[withBall ? 1 : 0];
}

void Joystick::ShowTechnique(bool available, float charge) {
    ButtonD->SetActive(available);
    if (!available) return;
    // Only a charge of exactly 1 counts as ready; 0.99 still shows dimmed and unlit.
    const bool ready = charge == 1;
    m_TechniqueFill->fillAmount = charge;
    m_TechniqueFill->color = kWhite.WithAlpha(ready ? 1 : kChargingAlpha);
    m_TechniqueLight->SetActive(ready);
}

bool Joystick::IsLive() const {
    return IsRunning() && TimeScale() > 0;
}

bool Joystick::TakesKeys() const {
    return IsLive() && !Shared<Device>().IsAndroid();
}

std::span<const Pointer> Joystick::Touches() const {
    return IsLive() ? Shared<Input>().Pointers() : std::span<const Pointer>();
}

bool Joystick::IsKeyHeld(Key key) const {
    return Shared<Input>().IsHeld(key) && TakesKeys();
}

bool Joystick::WasKeyPressed(Key key) const {
    return Shared<Input>().WasPressed(key) && TakesKeys();
}

Vec3 Joystick::KeyDirection() const {
    const int x = IsKeyHeld(Key::Left) ? -1 : IsKeyHeld(Key::Right) ? 1 : 0;
    const int y = IsKeyHeld(Key::Up) ? 1 : IsKeyHeld(Key::Down) ? -1 : 0;
    // Left and Up win over their opposites, and a diagonal such as (1, 1) is longer than one.
    return Vec3(x, y, 0);
}

}  // namespace pelmora
