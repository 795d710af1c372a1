#include "engine/render/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <malloc.h>

#include "engine/core/log.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr Vec2 kSmallestWindow{640, 360};
constexpr float kLargestShareOfDesktop = 0.9f;
constexpr const char* kNoDisplay = "no display: neither X11 nor Wayland can be reached";

// Frames after which a transient texture that is not wanted gives its memory back. Any other baked one waits for
// a while in real time, so that a slow frame rate does not keep a screen's pictures about for longer.
constexpr std::uint64_t kTransientFrames = 2;
constexpr double kIdleSeconds = 2;
/// Blocks from this size on go straight back to the system when they are freed.
constexpr int kLargeBlockBytes = 512 * 1024;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Drawing onto a clear target leaves each colour multiplied by its alpha.
void DivideByAlpha(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += kBytesPerPixel) {
        const int alpha = bitmap.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (int c = 0; c < 3; ++c) bitmap.pixels[i + c] = std::min(255, bitmap.pixels[i + c] * 255 / alpha);
    }
}

/// Without any of these no window can open, and asking SDL anyway only adds the libraries' own complaints.
bool CanReachADisplay() {
    return SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") ||
           SDL_getenv("XDG_RUNTIME_DIR");
}

void SetIcon(SDL_Window* window, const PictureData& icon) {
    if (const SdlSurface surface = LoadPng(icon.texture->files.front()).surface)
        SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Renderer::~Renderer() {
    for (const auto& texture : m_Resident) texture->m_Uploaded = nullptr;
    if (m_Pixel) SDL_DestroyTexture(m_Pixel);
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
}

void Renderer::OpenWindow(const std::string& title, const Picture& icon) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    if (!CanReachADisplay()) throw std::runtime_error(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    // With no display SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error(kNoDisplay);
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
    // Left to itself, the allocator raises this limit with each block freed, and then sits on whole textures.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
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
    m_Uploader.emplace(m_Renderer);
    FindPremultipliedBlending();
}

void Renderer::FindPremultipliedBlending() {
    m_PremultipliedBlending =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_Texture* probe = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    m_CanBlendPremultiplied =
        probe && SDL_SetTextureBlendMode(probe, static_cast<SDL_BlendMode>(m_PremultipliedBlending)) == 0;
    if (probe) SDL_DestroyTexture(probe);
}

void Renderer::ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Renderer::CanBeSeen() const {
    return !(SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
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

void Renderer::ReadAhead(const Picture& picture) {
    if (picture) m_FilesAhead.Start(picture->texture->files);
}

void Renderer::Present(const DrawList& list, Color background) {
    OpenOffScreen();
    ++m_Frame;
    ReleaseUnused(list);
    Draw(list, background);
    SDL_RenderPresent(m_Renderer);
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
    m_Uploader->LetGoOfTarget();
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

void Renderer::LoseDrawnTextures() {
    std::erase_if(m_Resident, [](const std::shared_ptr<Texture>& texture) {
        if (!texture->drawing) return false;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(std::exchange(texture->m_Uploaded, nullptr)));
        return true;
    });
}

void Renderer::Draw(const DrawList& list, Color background) {
    DrawBatches(list, background);
    // What was read ahead for the first frame and not shown by it was a wrong guess.
    m_FilesAhead.Clear();
}

void Renderer::DrawBatches(const DrawList& list, Color background) {
    // A first picture that fills the target leaves nothing of the clear to be seen.
    const auto batches = list.Batches();
    if (!list.IsCovered() || !batches.front().IsSolid()) {
        const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
        SDL_SetRenderDrawColor(m_Renderer, byte(background.r), byte(background.g), byte(background.b),
                               byte(background.a));
        SDL_RenderClear(m_Renderer);
    }
    for (const auto& batch : batches) DrawBatch(batch, list.Size());
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

SDL_Texture* Renderer::DrawTexture(const Texture& texture) {
    SDL_Texture* drawn =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height);
    if (!drawn) {
        LogError("A drawn texture of {} by {} cannot be had: {}", texture.width, texture.height, SDL_GetError());
        return nullptr;
    }
    // Drawn at its own size on whole pixels, a texel falls on a pixel, and filtering would only cost time.
    SDL_SetTextureScaleMode(drawn, SDL_ScaleModeNearest);
    SDL_Texture* outer = SDL_GetRenderTarget(m_Renderer);
    SDL_SetRenderTarget(m_Renderer, drawn);
    DrawBatches(texture.drawing->list, texture.drawing->background);
    m_Uploader->LetGoOfTarget();
    SDL_SetRenderTarget(m_Renderer, outer);
    return drawn;
}

void Renderer::DrawBatch(const DrawList::Batch& batch, Vec2 size) {
    SDL_Texture* texture = batch.texture->plain ? nullptr : Upload(*batch.texture);
    if (!texture && !batch.texture->plain) return;
    const bool levels = batch.shrunk && m_Uploader->HasLevels(*batch.texture);
    if (texture && batch.texture->m_SamplesLevels != levels) {
        m_Uploader->SampleLevels(texture, levels);
        batch.texture->m_SamplesLevels = levels;
    }
    const auto& vertices = batch.vertices;
    const int vertexCount = static_cast<int>(vertices.size()), indexCount = vertexCount / 4 * 6;
    for (int first = static_cast<int>(m_QuadIndices.size()) / 6 * 4; first < vertexCount; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_QuadIndices.push_back(first + corner);
    }

    const SDL_BlendMode blending = batch.IsSolid()                ? SDL_BLENDMODE_NONE
                                   : batch.texture->premultiplied ? static_cast<SDL_BlendMode>(m_PremultipliedBlending)
                                                                  : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, blending) : SDL_SetRenderDrawBlendMode(m_Renderer, blending);
    const glm::ivec2 low(glm::round(batch.clip.min)), high(glm::round(batch.clip.max));
    const SDL_Rect clip{low.x, static_cast<int>(size.y) - high.y, high.x - low.x, high.y - low.y};
    SDL_RenderSetClipRect(m_Renderer, batch.clip.Size() == size ? nullptr : &clip);

    constexpr int kStride = sizeof(DrawList::Vertex);
    SDL_RenderGeometryRaw(m_Renderer, texture, &vertices[0].position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), kStride, &vertices[0].uv.x,
                          kStride, vertexCount, m_QuadIndices.data(), indexCount, sizeof(int));
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    if (!texture.m_Uploaded && !texture.m_Unreadable) {
        texture.m_Uploaded = texture.drawing ? DrawTexture(texture) : m_Uploader->Create(texture, m_FilesAhead);
        texture.m_Unreadable = !texture.m_Uploaded;
        if (texture.m_Uploaded) m_Resident.push_back(texture.shared_from_this());
        texture.m_SamplesLevels = m_Uploader->HasLevels(texture);
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.m_Uploaded);
    if (uploaded && !texture.drawing) m_Uploader->Update(uploaded, texture, m_FilesAhead);
    // This frame's wish is met here; left standing, it would keep the texture a frame longer than it is shown.
    texture.wanted = false;
    texture.m_LastWanted = m_Frame;
    texture.m_LastWantedTime = Shared<Clock>().realTime;
    return uploaded;
}

void Renderer::ReleaseUnused(const DrawList& next) {
    // A transient texture makes way at once for another, so that the two are never in memory together.
    const bool replaced = std::ranges::any_of(
        next.Batches(), [](const auto& batch) { return batch.texture->transient && !batch.texture->m_Uploaded; });
    const std::uint64_t transientFrames = replaced ? 0 : kTransientFrames;

    const double now = Shared<Clock>().realTime;
    const std::size_t resident = m_Resident.size();
    std::erase_if(m_Resident, [&](const std::shared_ptr<Texture>& texture) {
        if (std::exchange(texture->wanted, false)) {
            texture->m_LastWanted = m_Frame;
            texture->m_LastWantedTime = now;
        }
        const bool idle = texture->transient ? m_Frame - texture->m_LastWanted > transientFrames
                                             : m_Frame - texture->m_LastWanted > kTransientFrames &&
                                                   now - texture->m_LastWantedTime > kIdleSeconds;
        const bool forgotten = texture.use_count() == 1;
        if (!forgotten && !(idle && !texture->files.empty())) return false;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(std::exchange(texture->m_Uploaded, nullptr)));
        return true;
    });
    if (m_Resident.size() < resident) LetGoOfDestroyed();
}

// The graphics driver keeps the textures of the frame it drew last until it has drawn with others, so a texture
// destroyed for the next would stay in memory beside it while that is uploaded: a whole stadium twice. One pixel
// drawn with another texture, where this frame's clear covers it, and waited for, lets them go.
void Renderer::LetGoOfDestroyed() {
    if (!m_Pixel) {
        m_Pixel = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        constexpr Uint32 kWhite = ~0u;
        if (!m_Pixel || SDL_UpdateTexture(m_Pixel, nullptr, &kWhite, sizeof kWhite) != 0) return;
    }
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderCopy(m_Renderer, m_Pixel, nullptr, &corner);
    Finish();
}

bool Renderer::IsResident(const Texture& texture) {
    return texture.m_Uploaded;
}

int Renderer::TransientTextures() const {
    return static_cast<int>(std::ranges::count_if(m_Resident, [](const auto& texture) { return texture->transient; }));
}

}  // namespace engine
