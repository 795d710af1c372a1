#pragma once

#include "engine/render/emission.h"

namespace engine {

/// A ribbon along the way its object has come, narrowing and fading towards its end. It waits for Play.
class Trail final : public Emission {
public:
    /// Stretched along the ribbon, with its right edge at the object.
    Picture picture;
    float width = 20;
    /// How long a point of the ribbon lasts; at most one second.
    float seconds = 0.25f;

    void Draw(const DrawContext& context) override;
};

}  // namespace engine
