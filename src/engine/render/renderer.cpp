#include "engine/render/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr Vec2 kSmallestWindow{640, 360};
constexpr float kLargestShareOfDesktop = 0.9f;

// Frames after which a baked page that is not being drawn gives its memory back.
constexpr std::uint64_t kTransientFrames = 2, kIdleFrames = 600;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL has no mipmaps of its own, and without them a picture drawn at under half its size turns ragged.
void AddMipmaps(SDL_Texture* texture) {
    float width = 0, height = 0;
    if (SDL_GL_BindTexture(texture, &width, &height) != 0) return;
    const auto generate = reinterpret_cast<void (*)(GLenum)>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<void (*)(GLenum, GLenum, GLfloat)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (generate && set && width == 1 && height == 1) {
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4f);
        generate(GL_TEXTURE_2D);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    SDL_GL_UnbindTexture(texture);
}

/// Drawing onto a clear target leaves each colour multiplied by its alpha.
void DivideByAlpha(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += kBytesPerPixel) {
        const int alpha = bitmap.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (int c = 0; c < 3; ++c) bitmap.pixels[i + c] = std::min(255, bitmap.pixels[i + c] * 255 / alpha);
    }
}

void SetIcon(SDL_Window* window, const PictureData& icon) {
    const Surface page(IMG_Load(icon.texture->file.c_str()), &SDL_FreeSurface);
    if (!page) return;
    const glm::ivec2 corner(glm::round(icon.uv.min * Vec2(page->w, page->h)));
    const glm::ivec2 size(glm::round(icon.uv.Size() * Vec2(page->w, page->h)));
    const Surface part(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    const SDL_Rect source{corner.x, corner.y, size.x, size.y};
    SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(page.get(), &source, part.get(), nullptr) == 0) SDL_SetWindowIcon(window, part.get());
}

}  // namespace

Renderer::~Renderer() {
    for (const auto& texture : m_Resident) texture->m_Uploaded = nullptr;
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
}

void Renderer::OpenWindow(const std::string& title, const Picture& icon) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    // With no display SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
    }

    Vec2 size = ScreenSize();
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && (size.x > desktop.w || size.y > desktop.h)) {
        size *= kLargestShareOfDesktop * std::min(desktop.w / size.x, desktop.h / size.y);
    }
    Open(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window, static_cast<int>(kSmallestWindow.x), static_cast<int>(kSmallestWindow.y));
    if (icon) SetIcon(m_Window, *icon);
    MeasureWindow();
}

void Renderer::OpenOffScreen() {
    if (m_Renderer) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
    Open("", ScreenSize(), 0);
}

void Renderer::Open(const char* title, Vec2 size, unsigned flags) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The graphics driver stays loaded until the process ends: unloading it strands the memory it keeps.
    SDL_GL_LoadLibrary(nullptr);
    const auto create = [&](unsigned extra) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), flags | extra);
    };
    m_Window = create(SDL_WINDOW_OPENGL);
    if (!m_Window) m_Window = create(0);
    if (!m_Window) Fail("cannot open a window");
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!m_Renderer) Fail("cannot draw");
}

void Renderer::ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Renderer::MeasureWindow() {
    auto& screen = Shared<Display>();
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) == 0 && width > 0 && height > 0) {
        screen.size = Vec2(width, height);
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode) == 0 && mode.refresh_rate > 0) {
        screen.refreshRate = mode.refresh_rate;
    }
}

void Renderer::Present(const DrawList& list, Color background) {
    OpenOffScreen();
    ++m_Frame;
    Draw(list, background);
    SDL_RenderPresent(m_Renderer);
    ReleaseUnused();
}

Bitmap Renderer::Capture(const DrawList& list, Color background) {
    OpenOffScreen();
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(list.Size().x), static_cast<int>(list.Size().y));
    SDL_Texture* target =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height);
    if (!target) Fail("cannot capture");
    SDL_SetRenderTarget(m_Renderer, target);
    Draw(list, background);
    SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * kBytesPerPixel);
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_DestroyTexture(target);
    DivideByAlpha(bitmap);
    return bitmap;
}

void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(m_Renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, kBytesPerPixel);
}

void Renderer::Draw(const DrawList& list, Color background) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(m_Renderer, byte(background.r), byte(background.g), byte(background.b), byte(background.a));
    SDL_RenderClear(m_Renderer);

    for (const auto& batch : list.Batches()) {
        SDL_Texture* texture = Upload(*batch.texture);
        if (!texture) continue;
        const auto& vertices = batch.vertices;
        const int vertexCount = static_cast<int>(vertices.size()), indexCount = vertexCount / 4 * 6;
        for (int first = static_cast<int>(m_QuadIndices.size()) / 6 * 4; first < vertexCount; first += 4) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) m_QuadIndices.push_back(first + corner);
        }

        const bool solid = batch.texture->opaque &&
                           std::ranges::all_of(vertices, [](const auto& vertex) { return vertex.color[3] == 255; });
        SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const glm::ivec2 low(glm::round(batch.clip.min)), high(glm::round(batch.clip.max));
        const SDL_Rect clip{low.x, static_cast<int>(list.Size().y) - high.y, high.x - low.x, high.y - low.y};
        SDL_RenderSetClipRect(m_Renderer, batch.clip.Size() == list.Size() ? nullptr : &clip);

        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(m_Renderer, texture, &vertices[0].position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), kStride, &vertices[0].uv.x,
                              kStride, vertexCount, m_QuadIndices.data(), indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    if (!texture.m_Uploaded && !texture.m_Unreadable) {
        texture.m_Uploaded = Create(texture);
        texture.m_Unreadable = !texture.m_Uploaded;
        if (texture.m_Uploaded) m_Resident.push_back(texture.shared_from_this());
        if (texture.m_Unreadable) LogError("Cannot load the picture page {}: {}", texture.file, SDL_GetError());
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.m_Uploaded);
    for (const auto& [x, y, bitmap] : texture.patches) {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(uploaded, &area, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
    }
    texture.patches.clear();
    texture.m_LastDrawn = m_Frame;
    return uploaded;
}

SDL_Texture* Renderer::Create(Texture& texture) {
    if (texture.file.empty()) {
        texture.patches.insert(texture.patches.begin(), {0, 0, Bitmap::Blank(texture.width, texture.height)});
        return SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                 texture.height);
    }
    SDL_Texture* loaded = IMG_LoadTexture(m_Renderer, texture.file.c_str());
    if (loaded && !texture.opaque) AddMipmaps(loaded);
    return loaded;
}

void Renderer::ReleaseUnused() {
    std::erase_if(m_Resident, [this](const std::shared_ptr<Texture>& texture) {
        const bool idle = m_Frame - texture->m_LastDrawn > (texture->transient ? kTransientFrames : kIdleFrames);
        const bool forgotten = texture.use_count() == 1;
        if (!forgotten && !(idle && !texture->file.empty())) return false;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(std::exchange(texture->m_Uploaded, nullptr)));
        return true;
    });
}

std::size_t Renderer::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& texture : m_Resident) bytes += std::size_t{kBytesPerPixel} * texture->width * texture->height;
    return bytes;
}

}  // namespace engine
