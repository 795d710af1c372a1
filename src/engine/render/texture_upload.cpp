#include "engine/render/texture_upload.h"

#include <algorithm>
#include <array>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
/// The baker's gutter is as wide as one pixel of the smallest level.
constexpr int kSmallerLevels = 2;
constexpr float kSharpening = -0.4f;
constexpr int kClearedRows = 64;

/// While this lives, the texture is bound and reached through OpenGL; under any other renderer it does nothing.
class BoundTexture {
public:
    BoundTexture(SDL_Renderer* renderer, SDL_Texture* texture) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
        float width = 0, height = 0;
        if (SDL_GL_BindTexture(texture, &width, &height) != 0) return;
        m_Texture = texture;
        m_Usable = width == 1 && height == 1;
    }
    ~BoundTexture() {
        if (m_Texture) SDL_GL_UnbindTexture(m_Texture);
    }
    BoundTexture(const BoundTexture&) = delete;
    BoundTexture& operator=(const BoundTexture&) = delete;

protected:
    template <class Function>
    static Function* Find(const char* name) {
        return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
    }

    bool m_Usable = false;

private:
    SDL_Texture* m_Texture = nullptr;
};

/// SDL has no mipmaps of its own, and without them a picture drawn at under half its size turns ragged. This reaches
/// the texture's smaller levels.
class Mipmaps : public BoundTexture {
public:
    using BoundTexture::BoundTexture;

    void Allocate(int width, int height) const {
        if (!m_Usable) return;
        const auto set = Find<decltype(glTexParameterf)>("glTexParameterf");
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallerLevels);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // All the levels in one piece: added one by one, they are moved into a whole new chain at the first draw,
        // and the texture is briefly in memory twice.
        if (SDL_GL_ExtensionSupported("GL_ARB_texture_storage")) {
            Find<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D")(GL_TEXTURE_2D, kSmallerLevels + 1,
                                                                                 GL_RGBA8, width, height);
            return;
        }
        for (int level = 1; level <= kSmallerLevels; ++level) {
            Find<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level, GL_RGBA8, width >> level,
                                                         height >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    }

    /// Uses the surface's pixels up.
    void Fill(glm::ivec2 corner, SDL_Surface& surface) const {
        if (!m_Usable) return;
        Find<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, surface.pitch / kChannels);
        for (int level = 1; level <= kSmallerLevels; ++level) {
            const int width = surface.w >> level, height = surface.h >> level;
            Halve(static_cast<std::uint8_t*>(surface.pixels), surface.pitch, width, height);
            Find<decltype(glTexSubImage2D)>("glTexSubImage2D")(GL_TEXTURE_2D, level, corner.x >> level,
                                                               corner.y >> level, width, height, GL_RGBA,
                                                               GL_UNSIGNED_BYTE, surface.pixels);
        }
    }

private:
    /// Averages each square of four pixels into the top left `width` by `height` of the same memory.
    static void Halve(std::uint8_t* pixels, std::ptrdiff_t pitch, int width, int height) {
        for (int y = 0; y < height; ++y) {
            std::uint8_t* out = pixels + y * pitch;
            const std::uint8_t* in = pixels + pitch * 2 * y;
            for (int x = 0; x < width; ++x, in += kChannels) {
                for (int channel = 0; channel < kChannels; ++channel, ++in) {
                    *out++ = (in[0] + in[kChannels] + in[pitch] + in[pitch + kChannels] + 2) / 4;
                }
            }
        }
    }
};

/// Glyphs are white, and only their coverage differs: one byte a pixel instead of four, where the card can show that
/// byte as white with an alpha.
class Coverage : public BoundTexture {
public:
    Coverage(SDL_Renderer* renderer, SDL_Texture* texture) : BoundTexture(renderer, texture) {
        m_Usable = m_Usable && SDL_GL_ExtensionSupported("GL_ARB_texture_storage") &&
                   SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
    }

    bool Usable() const { return m_Usable; }

    void Allocate(int width, int height) const {
        Find<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D")(GL_TEXTURE_2D, 1, GL_R8, width, height);
        const std::array<GLint, 4> swizzle{GL_ONE, GL_ONE, GL_ONE, GL_RED};
        Find<decltype(glTexParameteriv)>("glTexParameteriv")(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * kClearedRows);
        for (int top = 0; top < height; top += kClearedRows) {
            Copy(0, top, width, std::min(kClearedRows, height - top), clear);
        }
    }

    void Copy(int x, int y, const Bitmap& bitmap) const {
        std::vector<std::uint8_t> alpha(bitmap.pixels.size() / kChannels);
        for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = bitmap.pixels[i * kChannels + 3];
        Copy(x, y, bitmap.width, bitmap.height, alpha);
    }

private:
    void Copy(int x, int y, int width, int height, const std::vector<std::uint8_t>& bytes) const {
        GLint alignment = 4;
        Find<decltype(glGetIntegerv)>("glGetIntegerv")(GL_UNPACK_ALIGNMENT, &alignment);
        const auto store = Find<decltype(glPixelStorei)>("glPixelStorei");
        store(GL_UNPACK_ALIGNMENT, 1);
        store(GL_UNPACK_ROW_LENGTH, 0);
        Find<decltype(glTexSubImage2D)>("glTexSubImage2D")(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED,
                                                           GL_UNSIGNED_BYTE, bytes.data());
        store(GL_UNPACK_ALIGNMENT, alignment);
    }
};

void CopyBitmap(SDL_Texture* uploaded, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(uploaded, &area, bitmap.pixels.data(), bitmap.width * kChannels);
}

/// One band at a time, so that a large picture is never in memory twice. A band that is damaged ends it.
bool CopyFiles(SDL_Renderer* renderer, SDL_Texture* uploaded, bool mipmapped, const Texture& from) {
    int top = 0;
    for (const std::string& file : from.files) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> band(IMG_Load(file.c_str()), &SDL_FreeSurface);
        if (band && band->format->format != SDL_PIXELFORMAT_RGBA32) {
            band.reset(SDL_ConvertSurfaceFormat(band.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        if (!band || band->w != from.width || top + band->h > from.height) {
            LogError("Cannot load the picture {}: {}", file, band ? "it has the wrong size" : SDL_GetError());
            return false;
        }
        const SDL_Rect area{from.place.corner.x, from.place.corner.y + top, band->w, band->h};
        SDL_UpdateTexture(uploaded, &area, band->pixels, band->pitch);
        if (mipmapped) Mipmaps(renderer, uploaded).Fill({area.x, area.y}, *band);
        top += band->h;
    }
    return true;
}

bool CopyCoverage(SDL_Renderer* renderer, SDL_Texture* uploaded, const Texture& texture) {
    const Coverage coverage(renderer, uploaded);
    if (!coverage.Usable()) return false;
    for (const auto& [x, y, bitmap] : texture.patches) coverage.Copy(x, y, bitmap);
    return true;
}

void ClearArea(SDL_Texture* uploaded, glm::ivec2 corner, int width, int height) {
    for (int top = 0; top < height; top += kClearedRows) {
        CopyBitmap(uploaded, corner.x, corner.y + top, Bitmap::Blank(width, std::min(kClearedRows, height - top)));
    }
}

}  // namespace

SDL_Texture* CreateTexture(SDL_Renderer* renderer, const Texture& texture) {
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
    if (!uploaded) {
        LogError("Cannot make a texture of {} by {}: {}", texture.width, texture.height, SDL_GetError());
        return nullptr;
    }
    if (texture.mipmapped) Mipmaps(renderer, uploaded).Allocate(texture.width, texture.height);
    if (texture.coverage) {
        if (const Coverage coverage(renderer, uploaded); coverage.Usable()) {
            coverage.Allocate(texture.width, texture.height);
            return uploaded;
        }
    }
    // The pictures on a shared page bring their own gutters; patches do not.
    if (!texture.patches.empty()) ClearArea(uploaded, {0, 0}, texture.width, texture.height);
    if (CopyFiles(renderer, uploaded, texture.mipmapped, texture)) return uploaded;
    SDL_DestroyTexture(uploaded);
    return nullptr;
}

void UpdateTexture(SDL_Renderer* renderer, SDL_Texture* uploaded, Texture& texture) {
    if (!texture.coverage || !CopyCoverage(renderer, uploaded, texture)) {
        for (const auto& [x, y, bitmap] : texture.patches) CopyBitmap(uploaded, x, y, bitmap);
    }
    texture.patches.clear();
    for (const Texture* guest : texture.arrivals) {
        if (!CopyFiles(renderer, uploaded, true, *guest)) {
            ClearArea(uploaded, guest->place.corner, guest->width, guest->height);
        }
    }
    texture.arrivals.clear();
}

}  // namespace engine
