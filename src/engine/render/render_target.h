#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

/// Takes its object's children out of the camera's sight and draws them into a bitmap on request.
class RenderTarget final : public Component {
public:
    /// `view` is the part of the object's own space that fills the bitmap.
    RenderTarget(const Rect& view, int width, int height) : m_View(view), m_Size(width, height) {}

    Bitmap Capture(Color background = kClear) const;

private:
    void OnCreate() override;

    Rect m_View;
    Vec2 m_Size;
};

}  // namespace engine
