#pragma once

#include "engine/render/picture_files.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The graphics card's copy of a texture, with its files loaded. What goes wrong is logged and gives none.
SDL_Texture* CreateTexture(SDL_Renderer* renderer, const Texture& texture, FilesReadAhead& files);

/// Copies in the texture's waiting patches and arrivals.
void UpdateTexture(SDL_Renderer* renderer, SDL_Texture* uploaded, Texture& texture, FilesReadAhead& files);

}  // namespace engine
