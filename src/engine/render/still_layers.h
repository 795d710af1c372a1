#pragma once

#include <functional>
#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

/// Layers that draw the same from frame to frame, but for where the view stands, are drawn once into a picture of
/// their own, which then moves with the view. While they change they are drawn as they are.
class StillLayers {
public:
    /// `draw` puts the layers into a list through the view that it is given. The view may move from frame to frame,
    /// but not turn or zoom.
    void Draw(DrawList& list, const Affine& view, const std::function<void(DrawList&, const Affine&)>& draw);

    /// The picture that stands for the layers, while they hold still.
    const Texture* Baked() const { return m_Baked.get(); }

private:
    /// The picture reaches this far past each edge of the list, so that the view can drift without a new one.
    static constexpr float kMargin = 32;

    /// Whether the layers were drawn as in the frame before.
    bool HeldStill() const;
    void Bake();

    /// This frame's layers and the last frame's, in the picture's own pixels.
    DrawList m_Drawn, m_Before;
    bool m_HasBefore = false;
    /// Where the view put the world's origin when the layers began to be drawn in the picture's pixels.
    Vec2 m_Origin{0};
    std::shared_ptr<Texture> m_Baked;
};

}  // namespace engine
