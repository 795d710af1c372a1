#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A line between two world points, made of one picture repeated along it.
class LineRenderer final : public Drawable {
public:
    Vec2 from{0}, to{0};
    /// One dash, pointing along +x.
    Picture dash;
    float spacing = 24;
    /// Units a second that the dashes travel towards `to`.
    float flow = 0;

    void Draw(const DrawContext& context) override;
};

}  // namespace engine
