#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A picture in the world, at its own size with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    Picture picture;

    explicit SpriteRenderer(Picture shown = {}, int drawOrder = 0) : picture(std::move(shown)) { order = drawOrder; }

    void Draw(const DrawContext& context) override {
        if (picture) context.list.Add(*picture, context.toScreen, color * context.tint);
    }
};

/// A new child of `parent` that shows the baked picture of that name.
inline SpriteRenderer& AddSprite(Object& parent, std::string_view picture, int order = 0, Vec3 position = Vec3(0)) {
    return parent.AddChild(std::string(picture), position).Add<SpriteRenderer>(FindPicture(picture), order);
}

}  // namespace engine
