#pragma once

#include "data/prelude.h"
#include "engine/canvas/element.h"

namespace pelmora {

/// A cone of soft light that widens downwards from the top of its box, drawn as shaded geometry: a picture of it
/// would cost a texture lookup for every pixel of a quarter of the screen.
class LightBeam final : public Element {
private:
    void Paint(const DrawContext& context, float pixelsPerUnit) override;
};

}  // namespace pelmora
