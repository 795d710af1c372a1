#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "match/controls/joystick_button.h"
#include "match/controls/joystick_stick.h"

namespace pelmora {

/// The match's controls. While they are hidden or the game is paused they take neither touches nor keys.
class Joystick final : public Component {
public:
    static inline Handle<Joystick> GeneralJoystick;

    Handle<Joystick_Stick> LeftStick;
    /// Shoot or tackle; pass or switch; sprint; technique.
    Handle<JoystickButton> ButtonA, ButtonB, ButtonC, ButtonD;
    Handle<Image> m_TechniqueFill, m_TechniqueLight;
    /// The captions of buttons A and B, and their two texts without the ball and two with it.
    std::array<Handle<Label>, 2> JoyButtonTexts;
    std::array<std::string, 4> JoyButtonStrings;
    /// Button A's picture, without the ball and with it.
    Handle<Image> m_ActionIcon;
    std::array<Picture, 2> m_ActionPictures;

    void ShowCaptions(bool withBall);
    void ShowTechnique(bool available, float charge);

    std::span<const Pointer> Touches() const;
    // A phone has no keys.
    bool IsKeyHeld(Key key) const;
    bool WasKeyPressed(Key key) const;
    Vec3 KeyDirection() const;

private:
    void OnCreate() override { GeneralJoystick = this; }

    bool IsLive() const;
    bool TakesKeys() const;
};

/// The controls on a canvas of their own, below every screen.
void BuildJoystick(Object& root);

}  // namespace pelmora
