#pragma once

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/still_layers.h"

namespace engine {

/// Looks straight at the world from its object's position. The newest camera draws the scene.
class Camera final : public Component {
public:
    static inline Handle<Camera> m_Main;

    /// Half the height of the view, in world units.
    float size = 450;
    /// Layers of the world that are drawn into one picture while they hold still, before all the others, for a
    /// camera that only drifts.
    std::function<bool(int order)> isStill;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen()(world); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse()(pixel); }
    /// The part of the world that is seen.
    Rect View() const;

    /// Draws the scene's world, if there is a camera.
    static void DrawWorld(DrawList& list);

    const StillLayers& Still() const { return m_Still; }

private:
    void OnCreate() override { m_Main = this; }

    StillLayers m_Still;
};

}  // namespace engine
