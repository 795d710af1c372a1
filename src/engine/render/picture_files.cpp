#include "engine/render/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

void FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

LoadedPng LoadPng(const std::string& file) {
    SdlSurface loaded(IMG_Load(file.c_str()));
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // SDL keeps an error for each thread, so it is taken here.
    std::string error = loaded ? "" : SDL_GetError();
    return {std::move(loaded), std::move(error)};
}

void FilesReadAhead::Start(const std::vector<std::string>& files) {
    // The decoder notes on each load that it is set up; set up here first, no thread has to set it up.
    IMG_Init(IMG_INIT_PNG);
    for (const std::string& file : files) {
        if (m_Files.contains(file)) continue;
        m_Files.emplace(file, std::async(std::launch::async, [file] {
                            LoadedPng png = LoadPng(file);
                            // SDL frees what it keeps for a thread, such as its error, only on a thread of its own.
                            SDL_TLSCleanup();
                            return png;
                        }));
    }
}

LoadedPng FilesReadAhead::Take(const std::string& file) {
    const auto ahead = m_Files.find(file);
    if (ahead == m_Files.end()) return LoadPng(file);
    LoadedPng png = ahead->second.get();
    m_Files.erase(ahead);
    return png;
}

}  // namespace engine
