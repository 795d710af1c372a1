/*
 * Hides an object's children from the camera and renders them into a bitmap through a draw list of
 * its own.
 */
#include "engine/render/render_target.h"

#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderTarget::OnCreate() {
    Owner().hiddenFromCamera = true;
}

Bitmap RenderTarget::Capture(Color background) const {
    DrawList list;
    list.Reset(m_Size);
    const Vec2 scale = m_Size / m_View.Size();
    const Affine toScreen = Affine::Of(-m_View.min * scale, 0, scale);
    // World points go back through the object's own space to reach pixels.
    DrawChildren(Owner(), {list, toScreen, toScreen * Owner().WorldTransform().Inverse()});
    return Shared<Renderer>().Capture(list, background);
}

}  // namespace engine
