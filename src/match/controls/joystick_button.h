#pragma once

#include <optional>

#include "data/prelude.h"
#include "engine/canvas/element.h"
#include "engine/input/input.h"

namespace pelmora {

class Joystick;

/// A round action button that any finger may hold or slide onto. It is the circle that fills its object's element.
class JoystickButton final : public Component {
public:
    /// Touched in this frame, in the frame before, and newly.
    bool Hold = false, PreHold = false, Pressed = false;
    Handle<Joystick> MyJoystick;
    Handle<Object> ButtonShape;
    /// In pixels; zero when untouched.
    Vec3 HitPosition{0};

    /// The shape also sinks while that key is held.
    JoystickButton(const Element& area, Key key) : m_Area(area), m_Key(key) {}

    /// In pixels.
    Vec2 Centre() const { return m_Area.ScreenBounds().Centre(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { Hold = PreHold = Pressed = false; }

    std::optional<Pointer> FindTouch() const;

    const Element& m_Area;
    Key m_Key;
};

}  // namespace pelmora
