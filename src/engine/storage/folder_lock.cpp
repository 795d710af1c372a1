/*
 * Holds an exclusive flock on a file in the data folder from construction to destruction. The lock
 * belongs to the open descriptor, so closing that releases it, while the file itself stays.
 */
#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    const std::string unusable = "The data folder " + folder + " cannot be used";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, unusable);

    m_File = open((folder + "/game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_File < 0) throw std::system_error(errno, std::generic_category(), unusable);
    if (flock(m_File, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first because close may change errno. The descriptor is closed by hand, as no
    // destructor runs for an object whose constructor throws.
    const int cause = errno;
    close(m_File);
    if (cause != EWOULDBLOCK) throw std::system_error(cause, std::generic_category(), unusable);
    throw std::runtime_error("Another game is already running on the data folder " + folder);
}

FolderLock::~FolderLock() {
    close(m_File);
}

}  // namespace engine
