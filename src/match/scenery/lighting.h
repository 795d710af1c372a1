#pragma once

#include "data/prelude.h"
#include "engine/scene/component.h"

namespace pelmora {

/// The light that a weather casts on the ground and the crowd. It tints their own vertices, which costs no
/// overdraw and leaves the footballers and the ball bright.
class Lighting final : public Component {
public:
    /// Empty in plain daylight.
    static inline Handle<Lighting> m_Current;

    explicit Lighting(Color even) : Lighting(even, even) {}
    Lighting(Color pitch, Color surroundings) : m_Pitch(pitch), m_Surroundings(surroundings) {}

    /// The light at a point measured from the centre spot.
    static Color At(Vec2 point);
    static bool IsEven() { return !m_Current || m_Current->m_Pitch == m_Current->m_Surroundings; }

private:
    void OnCreate() override { m_Current = this; }

    Color m_Pitch, m_Surroundings;
};

}  // namespace pelmora
