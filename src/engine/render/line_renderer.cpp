/*
 * Draws one picture at even steps between two world points, sliding the row with game time.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::Draw(const DrawContext& context) {
    if (!dash) return;
    const float length = glm::distance(from, to);
    const Vec2 along = Direction(to - from), across(-along.y, along.x);
    for (float at = std::fmod(GameTime() * flow, spacing); at < length; at += spacing) {
        // With a spacing of 24, a dash 6 units from either end has a quarter of its opacity.
        const float endFade = Clamp01(std::min(at, length - at) / spacing);
        context.list.Add(*dash, context.worldToScreen * Affine{along, across, from + along * at},
                         color.WithAlpha(color.a * endFade) * context.tint);
    }
}

}  // namespace engine
