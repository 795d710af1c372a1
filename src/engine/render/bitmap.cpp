/*
 * Converts between encoded images and tightly packed RGBA pixels, four bytes each, through SDL
 * surfaces; failure gives nullopt when decoding and an empty vector when encoding.
 */
#include <SDL_image.h>

#include "engine/render/picture.h"
#include "engine/render/picture_files.h"

namespace engine {
namespace {

constexpr int kPixelBytes = 4;

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kPixelBytes)};
}

std::optional<Bitmap> Bitmap::FromPng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even when loading fails.
    const SdlSurface loaded(IMG_Load_RW(stream, 1));
    if (!loaded) return std::nullopt;
    const SdlSurface plain(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!plain) return std::nullopt;

    Bitmap bitmap = Blank(plain->w, plain->h);
    // A surface may pad its rows, so the copy goes from its pitch to rows of exactly width times
    // four bytes.
    SDL_ConvertPixels(plain->w, plain->h, SDL_PIXELFORMAT_RGBA32, plain->pixels, plain->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), plain->w * kPixelBytes);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::ToPng() const {
    // Deflate never grows its input by more than a few bytes a block, and PNG adds one a row.
    std::vector<std::uint8_t> bytes(pixels.size() + pixels.size() / 64 + height + 1024);
    // The surface borrows the pixels without copying them, and saving only reads them, hence the
    // const_cast.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                                32, width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open, because its position afterwards is the size of the PNG.
    const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(written ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace engine
