#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/picture_files.h"
#include "engine/render/screen.h"
#include "engine/render/texture_upload.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Puts draw lists on the window or into bitmaps. Reached as Shared<Renderer>(). Without OpenWindow it draws off
/// screen, and sets that up only when something is first drawn.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Throws, naming the cause, when there is no display.
    void OpenWindow(const std::string& title, const Picture& icon);
    void ToggleFullScreen();
    /// False while the window is minimised or hidden.
    bool CanBeSeen() const;
    /// Brings Shared<Display>() up to date with the window.
    void MeasureWindow();

    /// Starts decoding a picture that the first frame will show, so that it is ready when the window is.
    void ReadAhead(const Picture& picture);
    void Present(const DrawList& list, Color background);
    Bitmap Capture(const DrawList& list, Color background);
    /// Waits until everything presented has really been drawn; for measuring.
    void Finish();
    /// The graphics driver has lost what was drawn into textures, which are drawn again when next shown.
    void LoseDrawnTextures();

    /// Whether textures whose colours are multiplied by their alpha can be drawn; known once drawing has begun.
    bool CanBlendPremultiplied() const { return m_CanBlendPremultiplied; }

    /// How many textures that stay only while they are shown are in memory.
    int TransientTextures() const;
    /// Whether the texture is in the graphics card's memory.
    static bool IsResident(const Texture& texture);

private:
    void Open(const char* title, Vec2 size, unsigned flags);
    void OpenOffScreen();
    void Draw(const DrawList& list, Color background);
    void DrawBatches(const DrawList& list, Color background);
    /// A texture of the renderer's own, with its drawing drawn into it.
    SDL_Texture* DrawTexture(const Texture& texture);
    void DrawBatch(const DrawList::Batch& batch, Vec2 size);
    SDL_Texture* Upload(Texture& texture);
    void ReleaseUnused(const DrawList& next);
    void LetGoOfDestroyed();
    void FindPremultipliedBlending();

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::optional<TextureUploader> m_Uploader;
    /// A single white pixel, for the driver to draw with in place of textures just destroyed.
    SDL_Texture* m_Pixel = nullptr;
    std::vector<std::shared_ptr<Texture>> m_Resident;
    FilesReadAhead m_FilesAhead;
    std::vector<int> m_QuadIndices;
    std::uint64_t m_Frame = 0;
    int m_PremultipliedBlending = 0;
    bool m_CanBlendPremultiplied = false;
};

}  // namespace engine
