#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/scene/callback.h"

namespace engine {

/// A picture that can be tapped. One that is not interactable is greyed and swallows its taps.
class Button : public Image {
public:
    /// However small it looks, a button can be hit within a square of this side.
    static constexpr float kSmallestTarget = 88;

    Callback<> onClick;
    bool interactable = true;
    /// Taps the button while nothing covers it.
    std::optional<Key> shortcut;
    /// Shown while the button is held, with its contents lowered by `sink`.
    Picture pressedPicture;
    float sink = 0;
    /// False for a surface that takes taps without looking like a button.
    bool reacts = true;

    using Image::Image;

protected:
    friend class CanvasSystem;

    virtual void Click() { onClick(); }

    Look CurrentLook() const override;
    void Paint(const DrawContext& context, float pixelsPerUnit) override;
    bool TakesPointerAt(Vec2 point) const override;

private:
    bool m_Held = false, m_Hovered = false;
    /// A spring, so that the button bounces back when it is let go.
    float m_Scale = 1, m_ScaleSpeed = 0;
};

}  // namespace engine
