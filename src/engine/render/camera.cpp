/*
 * Maps the world to the screen around the camera's object and draws the scene through the newest
 * camera.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene.h"

namespace engine {

Affine Camera::WorldToScreen() const {
    // The view is 2 * size units high: with size 450, a screen 1080 pixels high gets 1.2 pixels a
    // unit.
    const float pixelsPerUnit = ScreenSize().y / (2 * size);
    return Affine::Of(ScreenSize() / 2.f - Vec2(Owner().WorldPosition()) * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Rect Camera::View() const {
    return Rect::Around(Owner().WorldPosition(), ScreenSize() * (2 * size / ScreenSize().y));
}

void Camera::DrawWorld(DrawList& list) {
    if (!m_Main) return;
    const Affine view = m_Main->WorldToScreen();
    const auto& isStill = m_Main->isStill;
    if (!isStill) return DrawChildren(SceneRoot(), {list, view, view});
    m_Main->m_Still.Draw(list, view, [&](DrawList& into, const Affine& through) {
        DrawChildren(SceneRoot(), {into, through, through}, isStill);
    });
    // The remaining layers go over the still ones, whatever their order.
    DrawChildren(SceneRoot(), {list, view, view}, [&](int order) { return !isStill(order); });
}

}  // namespace engine
