#pragma once

#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace engine {

/// Looks straight at the world from its object's position. The newest camera draws the scene.
class Camera final : public Component {
public:
    static inline Handle<Camera> m_Main;

    /// Half the height of the view, in world units.
    float size = 450;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen()(world); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse()(pixel); }
    /// The part of the world that is seen.
    Rect View() const;

    /// Draws the scene's world, if there is a camera.
    static void DrawWorld(DrawList& list);

private:
    void OnCreate() override { m_Main = this; }
};

}  // namespace engine
