// The least that any SDL game of this size does: the yardstick for the game's memory, its start and its frames.

#include <cstring>
#include <vector>

#include <SDL.h>

#include "process.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

/// Copies one full-screen picture a frame, at the game's pace of 60 frames a second, for a while, and tells the frames
/// a second and the CPU that they took.
void CopyFrames(SDL_Renderer* renderer) {
    constexpr double kSettlingSeconds = 0.5, kSeconds = 2, kFrameSeconds = 1 / 60.0;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * sizeof(Uint32));
    const auto run = [&](double seconds) {
        int frames = 0;
        double next = pelmora::WallSeconds();
        for (const double end = next + seconds; pelmora::WallSeconds() < end; ++frames) {
            SDL_PumpEvents();
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            next += kFrameSeconds;
            if (const double ahead = next - pelmora::WallSeconds(); ahead > 0)
                SDL_Delay(static_cast<Uint32>(ahead * 1000));
        }
        return frames;
    };
    run(kSettlingSeconds);
    const double start = pelmora::WallSeconds(), used = pelmora::ProcessSeconds();
    const int frames = run(kSeconds);
    pelmora::Tell("copy_rate", frames / (pelmora::WallSeconds() - start));
    pelmora::Tell("copy_load", (pelmora::ProcessSeconds() - used) / (pelmora::WallSeconds() - start));
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kFrames = 30;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_CreateWindowAndRenderer(kWidth, kHeight, SDL_WINDOW_OPENGL, &window, &renderer) != 0) return 1;
    if (argc > 1 && std::strcmp(argv[1], "pace") == 0) {
        CopyFrames(renderer);
        return 0;
    }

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
