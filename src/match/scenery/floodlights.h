#pragma once

#include "data/prelude.h"
#include "engine/render/drawable.h"

namespace pelmora {

/// The lamps above the far side at night, and their slowly sweeping beams.
class Floodlights final : public Drawable {
public:
    Floodlights();

    void Draw(const DrawContext& context) override;

private:
    Picture m_Beam = FindPicture("effects/beam"), m_Lamp = FindPicture("effects/floodlight");
    Picture m_Mast = FindPicture("effects/mast");
};

}  // namespace pelmora
