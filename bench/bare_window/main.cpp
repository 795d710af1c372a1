// The least that any SDL game of this size does: the yardstick for the game's memory and its start.

#include <SDL.h>

#include "process.h"

int main() {
    constexpr int kWidth = 1600, kHeight = 900, kFrames = 30;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_CreateWindowAndRenderer(kWidth, kHeight, SDL_WINDOW_OPENGL, &window, &renderer) != 0) return 1;

    // One pixel, stretched: a graphics driver loads much of itself only when it first has to draw.
    const Uint32 white = ~0u;
    SDL_Texture* pixel = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(pixel, nullptr, &white, sizeof white);
    for (int frame = 0; frame < kFrames; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, pixel, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    pelmora::Tell("peak_MB", pelmora::PeakMegabytes());
}
