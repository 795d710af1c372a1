#pragma once

#include "data/prelude.h"
#include "engine/canvas/canvas.h"

namespace pelmora {

/// The floating stick: it appears under the first finger on the left of the screen, and gives a direction only.
class Joystick_Stick final : public Component {
public:
    /// The base and the knob, both laid out on the centre of `m_MainRect`.
    Handle<Object> Back, Stick;
    /// A unit vector, or zero.
    Vec3 StickDirection{0};
    /// The base, in pixels.
    Vec3 m_OriginPosition{0};
    bool m_PrevTouch = false;
    Handle<Canvas> m_MainRect;

private:
    void OnFirstFrame() override { Rest(); }
    void OnFrame() override;
    void OnDisable() override;

    void Follow(Vec2 finger);
    void Rest();
    Vec3 FromCentre(Vec2 canvasPoint) const;
};

}  // namespace pelmora
