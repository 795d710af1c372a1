#pragma once

#include "engine/render/picture_files.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Puts textures into the graphics card's memory for one renderer. What the card can keep is asked of it once.
class TextureUploader {
public:
    explicit TextureUploader(SDL_Renderer* renderer);

    /// The card's copy of a texture, with its files loaded. What goes wrong is logged and gives none.
    SDL_Texture* Create(const Texture& texture, FilesReadAhead& files) const;
    /// Copies in the texture's waiting patches and arrivals.
    void Update(SDL_Texture* uploaded, Texture& texture, FilesReadAhead& files) const;

    /// Whether the card has the texture's smaller levels, which it gets only where SDL draws with OpenGL.
    bool HasLevels(const Texture& texture) const { return m_Direct && texture.mipmapped; }
    /// Lets the card sample a texture that has smaller levels from them, or from its own pixels alone.
    void SampleLevels(SDL_Texture* uploaded, bool levels) const;
    /// Once what is drawn into the target texture is done, and before the target changes. SDL keeps a framebuffer
    /// for each size of texture drawn into, which holds on to the last one drawn: destroyed, it would stay in the
    /// driver's memory until another of its size is drawn.
    void LetGoOfTarget() const;

private:
    /// The kind of storage that a texture gets through OpenGL, or 0 where SDL gives it its own.
    unsigned FormatOf(const Texture& texture) const;

    SDL_Renderer* m_Renderer;
    /// SDL allocates a texture's four bytes a pixel as soon as it makes it, and the driver clears them, so a
    /// texture that then got storage of another kind would briefly be in memory twice. Where SDL draws with
    /// OpenGL, a texture is made as a single pixel instead and given its whole storage here. SDL's coordinates run
    /// from 0 to 1 whatever the size, so it draws such a texture as it would its own.
    bool m_Direct = false;
    /// Glyphs are white and differ only in coverage: one byte a pixel where the card can show it as white with an
    /// alpha. An opaque picture in colours that 16 bits hold exactly takes half the memory.
    bool m_Coverage = false, m_Rgb565 = false;
};

}  // namespace engine
