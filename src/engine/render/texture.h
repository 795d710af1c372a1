#pragma once

#include "engine/render/picture.h"

namespace engine {

struct Drawing;

/// Pixels that the renderer uploads when they are first drawn. A game that never draws never loads one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Patch {
        int x = 0, y = 0;
        Bitmap bitmap;
    };

    /// A texture that lies on a shared page, and where.
    struct Place {
        Texture* page = nullptr;
        glm::ivec2 corner{0};
    };

    int width = 0, height = 0;
    /// PNG files with the pixels, as bands from the top down; without any, the texture is filled by patches.
    std::vector<std::string> files;
    /// Waiting to be copied in.
    std::vector<Patch> patches;
    /// Drawn by the renderer in place of files or patches. Such a texture is only ever shown at its own size on whole
    /// pixels, and is sampled without filtering.
    std::shared_ptr<const Drawing> drawing;
    bool opaque = false;
    /// Its colours are multiplied by its alpha, as drawing onto a clear texture leaves them.
    bool premultiplied = false;
    /// Opaque, in colours that 16 bits a pixel hold exactly, so the card may keep it in half the memory.
    bool rgb565 = false;
    /// White all over, so a large quad can do without it.
    bool plain = false;
    bool mipmapped = false;
    /// A mipmapped texture drawn at more than this share of its size is sampled from its own pixels alone: its smaller
    /// copies are taken only below, as their sharpening sets.
    static constexpr float kLeastShareOfFirstLevel = 0.55f;
    /// Its patches are white and differ only in alpha, so the card may keep one byte a pixel.
    bool coverage = false;
    /// Leaves memory soon after it was last wanted.
    bool transient = false;
    /// Set by a draw list, even if something then covers it; the renderer takes it back each frame.
    bool wanted = false;

    /// Small enough to be drawn from one of the PicturePages.
    bool sharesPage = false;
    Place place;
    std::uint64_t lastListed = 0;
    /// Of a shared page: the textures that have a place on it and are not copied in yet.
    std::vector<Texture*> arrivals;

private:
    friend class Renderer;

    void* m_Uploaded = nullptr;
    std::uint64_t m_LastWanted = 0;
    double m_LastWantedTime = 0;
    bool m_Unreadable = false;
    /// Whether the card samples its smaller levels now.
    bool m_SamplesLevels = false;
};

}  // namespace engine
