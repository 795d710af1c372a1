/*
 * Reads whole files, replaces them in one step and moves unreadable ones out of the way.
 * ReplaceFile writes a draft beside the target, flushes it and renames it over the target.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

bool WriteToDisk(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        // An interrupted call is repeated, and a partial write goes on from the first byte not yet
        // taken.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    // The bytes must be on disk before the caller renames the draft over the good file.
    return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool ReplaceFile(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool replaced = file >= 0 && WriteToDisk(file, contents) && std::rename(draft.c_str(), path.c_str()) == 0;
    // Logged before the close below, which could overwrite errno.
    if (!replaced) LogError("{} could not be written: {}", path, std::strerror(errno));
    if (file >= 0) close(file);
    return replaced;
}

std::string SetAside(const std::string& path, std::string_view reason) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        // Renaming would replace an existing file, so with unreadable-1 taken the next try is
        // unreadable-2.
        if (std::filesystem::exists(aside)) continue;
        std::filesystem::rename(path, aside);
        LogError("{} is unreadable ({}) and was set aside as {}", path, reason, aside);
        return aside;
    }
}

}  // namespace engine
