#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A PNG file as four bytes a pixel in RGBA order, or why it could not be read.
struct LoadedPng {
    SdlSurface surface;
    std::string error;
};
LoadedPng LoadPng(const std::string& file);

/// PNG files decoded on threads of their own while the main thread is busy elsewhere, as while the window opens.
class FilesReadAhead {
public:
    FilesReadAhead() = default;
    FilesReadAhead(const FilesReadAhead&) = delete;
    FilesReadAhead& operator=(const FilesReadAhead&) = delete;
    /// Waits for the files still being decoded.
    ~FilesReadAhead() = default;

    void Start(const std::vector<std::string>& files);
    /// The file, waited for if it is not decoded yet, or loaded now if it was not read ahead. Each is read ahead
    /// for one use: the second asks the disk again.
    LoadedPng Take(const std::string& file);
    /// Lets go of what was read ahead and not taken.
    void Clear() { m_Files.clear(); }

private:
    std::unordered_map<std::string, std::future<LoadedPng>> m_Files;
};

}  // namespace engine
