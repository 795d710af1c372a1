#include "engine/render/texture_upload.h"

#include <algorithm>
#include <array>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
/// A level at half the size serves even the smallest window; one at a quarter would cost the shared page another
/// megabyte for pictures hardly ever drawn that small. The baker's gutter is two pixels of it.
constexpr int kSmallerLevels = 1;
constexpr float kSharpening = -0.4f;
// The half-size level is taken where the level of detail reaches a half less the sharpening: below 2^-0.9 of the size.
static_assert(kSharpening == -0.4f && Texture::kLeastShareOfFirstLevel > 0.536f);
constexpr int kClearedRows = 64;
constexpr int kErrorKinds = 8;

/// What SDL leaves out, reached once.
struct OpenGl {
    decltype(glTexParameterf)* texParameterf;
    decltype(glTexParameteriv)* texParameteriv;
    decltype(glTexSubImage2D)* texSubImage2D;
    decltype(glPixelStorei)* pixelStorei;
    decltype(glGetIntegerv)* getIntegerv;
    decltype(glGetError)* getError;
    PFNGLTEXSTORAGE2DPROC texStorage2D;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC framebufferTexture2D;

    static const OpenGl& Functions() {
        static const OpenGl functions{
            Find<decltype(glTexParameterf)>("glTexParameterf"),
            Find<decltype(glTexParameteriv)>("glTexParameteriv"),
            Find<decltype(glTexSubImage2D)>("glTexSubImage2D"),
            Find<decltype(glPixelStorei)>("glPixelStorei"),
            Find<decltype(glGetIntegerv)>("glGetIntegerv"),
            Find<decltype(glGetError)>("glGetError"),
            Find<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D"),
            Find<std::remove_pointer_t<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>>("glFramebufferTexture2DEXT")};
        return functions;
    }

    template <class Function>
    static Function* Find(const char* name) {
        return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
    }
};

/// Averages each square of four pixels into the top left `width` by `height` of the same memory.
void Halve(std::uint8_t* pixels, std::ptrdiff_t pitch, int width, int height) {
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

/// Puts pixels of four bytes each into a texture: through OpenGL into storage of the texture's own kind where
/// SDL draws with OpenGL, or else through SDL, four bytes a pixel and without smaller levels.
class Writer {
public:
    /// `format` is the storage's kind through OpenGL, or 0 for SDL's own.
    Writer(SDL_Texture* uploaded, const Texture& texture, GLenum format) : m_Uploaded(uploaded), m_Texture(texture) {
        float width = 0, height = 0;
        if (format == 0 || SDL_GL_BindTexture(uploaded, &width, &height) != 0) return;
        m_Bound = true;
        m_Format = format;
        m_Usable = width == 1 && height == 1;
    }
    ~Writer() {
        if (m_Bound) SDL_GL_UnbindTexture(m_Uploaded);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Gives a texture that SDL made as a single pixel its storage.
    bool Allocate() const {
        if (!m_Usable) return false;
        const OpenGl& gl = OpenGl::Functions();
        const int levels = m_Texture.mipmapped ? kSmallerLevels + 1 : 1;
        // An error left by an earlier call would be taken for this one's; a driver keeps at most one of each kind.
        for (int kind = 0; kind < kErrorKinds && gl.getError() != GL_NO_ERROR; ++kind) continue;
        gl.texStorage2D(GL_TEXTURE_2D, levels, m_Format, m_Texture.width, m_Texture.height);
        if (gl.getError() != GL_NO_ERROR) return false;
        if (m_Texture.mipmapped) {
            // SDL has no mipmaps of its own, and without them a picture drawn at under half its size turns ragged.
            gl.texParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallerLevels);
            gl.texParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
            gl.texParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        }
        if (m_Format == GL_R8) {
            const std::array<GLint, 4> swizzle{GL_ONE, GL_ONE, GL_ONE, GL_RED};
            gl.texParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
        }
        return true;
    }

    /// `pitch` bytes a row. Where the texture has smaller levels and `withLevels` is set they are made from the
    /// pixels, which uses them up.
    void Write(glm::ivec2 corner, int width, int height, std::uint8_t* pixels, int pitch, bool withLevels) const {
        if (!m_Bound) {
            const SDL_Rect area{corner.x, corner.y, width, height};
            SDL_UpdateTexture(m_Uploaded, &area, pixels, pitch);
            return;
        }
        const OpenGl& gl = OpenGl::Functions();
        GLint alignment = 4, rowLength = 0;
        gl.getIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        gl.getIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
        if (m_Format == GL_R8) {
            WriteCoverage(corner, width, height, pixels, pitch);
        } else {
            gl.pixelStorei(GL_UNPACK_ROW_LENGTH, pitch / kChannels);
            gl.texSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            for (int level = 1; withLevels && m_Texture.mipmapped && level <= kSmallerLevels; ++level) {
                Halve(pixels, pitch, width >> level, height >> level);
                gl.texSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, width >> level,
                                 height >> level, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            }
        }
        gl.pixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        gl.pixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    }

private:
    void WriteCoverage(glm::ivec2 corner, int width, int height, const std::uint8_t* pixels, int pitch) const {
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) alpha[y * width + x] = pixels[y * pitch + x * kChannels + 3];
        }
        const OpenGl& gl = OpenGl::Functions();
        gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        gl.texSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    }

    SDL_Texture* m_Uploaded;
    const Texture& m_Texture;
    bool m_Bound = false, m_Usable = false;
    GLenum m_Format = GL_RGBA8;
};

/// One band at a time, so that a large picture is never in memory twice. A band that is damaged ends it.
bool CopyFiles(const Writer& writer, const Texture& from, FilesReadAhead& files) {
    int top = 0;
    for (const std::string& file : from.files) {
        const auto [band, error] = files.Take(file);
        if (!band || band->w != from.width || top + band->h > from.height) {
            LogError("Cannot load the picture {}: {}", file, band ? "it has the wrong size" : error);
            return false;
        }
        writer.Write(from.place.corner + glm::ivec2(0, top), band->w, band->h, static_cast<std::uint8_t*>(band->pixels),
                     band->pitch, true);
        top += band->h;
    }
    return true;
}

void ClearArea(const Writer& writer, glm::ivec2 corner, int width, int height) {
    for (int top = 0; top < height; top += kClearedRows) {
        Bitmap blank = Bitmap::Blank(width, std::min(kClearedRows, height - top));
        writer.Write(corner + glm::ivec2(0, top), blank.width, blank.height, blank.pixels.data(),
                     blank.width * kChannels, false);
    }
}

}  // namespace

TextureUploader::TextureUploader(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info;
    m_Direct = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
               SDL_GL_ExtensionSupported("GL_ARB_texture_storage") &&
               SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
    m_Coverage = m_Direct && SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
    m_Rgb565 = m_Direct && SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility");
}

unsigned TextureUploader::FormatOf(const Texture& texture) const {
    if (!m_Direct) return 0;
    if (texture.coverage && m_Coverage) return GL_R8;
    if (texture.rgb565 && m_Rgb565) return GL_RGB565;
    return GL_RGBA8;
}

SDL_Texture* TextureUploader::Create(const Texture& texture, FilesReadAhead& files) const {
    SDL_Texture* uploaded = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              m_Direct ? 1 : texture.width, m_Direct ? 1 : texture.height);
    if (!uploaded) {
        LogError("Cannot make a texture of {} by {}: {}", texture.width, texture.height, SDL_GetError());
        return nullptr;
    }
    const Writer writer(uploaded, texture, FormatOf(texture));
    if (m_Direct && !writer.Allocate()) {
        LogError("Cannot give a texture of {} by {} its storage", texture.width, texture.height);
        SDL_DestroyTexture(uploaded);
        return nullptr;
    }
    // The pictures on a shared page bring their own gutters; patches do not.
    if (texture.coverage || !texture.patches.empty()) ClearArea(writer, {0, 0}, texture.width, texture.height);
    if (CopyFiles(writer, texture, files)) return uploaded;
    SDL_DestroyTexture(uploaded);
    return nullptr;
}

void TextureUploader::SampleLevels(SDL_Texture* uploaded, bool levels) const {
    if (SDL_GL_BindTexture(uploaded, nullptr, nullptr) != 0) return;
    OpenGl::Functions().texParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                      levels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SDL_GL_UnbindTexture(uploaded);
}

void TextureUploader::LetGoOfTarget() const {
    const auto detach = OpenGl::Functions().framebufferTexture2D;
    if (!m_Direct || !detach) return;
    SDL_RenderFlush(m_Renderer);
    detach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
}

void TextureUploader::Update(SDL_Texture* uploaded, Texture& texture, FilesReadAhead& files) const {
    if (texture.patches.empty() && texture.arrivals.empty()) return;
    const Writer writer(uploaded, texture, FormatOf(texture));
    for (auto& [x, y, bitmap] : texture.patches) {
        writer.Write({x, y}, bitmap.width, bitmap.height, bitmap.pixels.data(), bitmap.width * kChannels, false);
    }
    texture.patches.clear();
    for (const Texture* guest : texture.arrivals) {
        if (!CopyFiles(writer, *guest, files)) ClearArea(writer, guest->place.corner, guest->width, guest->height);
    }
    texture.arrivals.clear();
}

}  // namespace engine
