#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "data/prelude.h"
#include "engine/render/render_target.h"

namespace pelmora {

/// Turns what a render target shows into PNG bytes or a picture, and PNG bytes back into a picture.
class ImageManager final : public Component {
public:
    static inline Handle<ImageManager> m_Current;
    static constexpr float kPixelsPerUnit = 10;

    static std::vector<std::uint8_t> GetBytesFromTexture(const RenderTarget& target) {
        return target.Capture().ToPng();
    }

    static Picture GetSpriteFromRenderTexture(const RenderTarget& target) {
        return MakePicture(target.Capture(), kPixelsPerUnit);
    }

    /// No picture when the bytes are no image.
    static Picture GetSpriteFromBytes(std::span<const std::uint8_t> imageData) {
        auto bitmap = Bitmap::FromPng(imageData);
        return bitmap ? MakePicture(std::move(*bitmap), kPixelsPerUnit) : nullptr;
    }

private:
    void OnCreate() override { m_Current = this; }
};

}  // namespace pelmora
