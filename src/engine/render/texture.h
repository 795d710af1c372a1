#pragma once

#include "engine/render/picture.h"

namespace engine {

/// Pixels that the renderer uploads when they are first drawn. A game that never draws never loads one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Patch {
        int x = 0, y = 0;
        Bitmap bitmap;
    };

    int width = 0, height = 0;
    /// The PNG file with the pixels; without one, the texture starts clear and is filled by patches.
    std::string file;
    /// Waiting to be copied in.
    std::vector<Patch> patches;
    bool opaque = false;
    /// Leaves memory soon after it was last drawn.
    bool transient = false;

private:
    friend class Renderer;

    void* m_Uploaded = nullptr;
    std::uint64_t m_LastDrawn = 0;
    bool m_Unreadable = false;
};

}  // namespace engine
