#pragma once

#include <array>
#include <vector>

#include "data/prelude.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace pelmora {

/// The jointed figure of a footballer: about 150 tall, standing on its origin and facing +x.
/// Of each pair of renderers the far limb's comes first.
class PlayerBody : public Component {
public:
    using Renderer = Handle<SpriteRenderer>;
    using Pair = std::array<Renderer, 2>;

    /// Plays assets/animation/footballer.json.
    Handle<Animator> m_Animator;
    Renderer m_HeadSprite;
    /// A carried ball rests on this point; its height above the figure's origin is the ball's.
    Handle<Object> m_BallPoint;
    std::vector<Renderer> m_SkinParts;
    /// Both sleeves, the shirt, the waist, then each leg's shorts and sock.
    std::array<Renderer, 8> m_KitParts;
    Pair m_Shoes, m_Gloves, m_Wrests, m_Arms;

    void SetSkinColor(Color colour) {
        for (const auto& part : m_SkinParts) part->color = colour;
    }
};

/// The template "PlayerBody". It has no head or kit until CreateFigure dresses it.
void BuildPlayerBody(Object& root);

}  // namespace pelmora
