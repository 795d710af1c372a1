#pragma once

#include <string>

namespace engine {

/// Keeps a data folder for one running game. The system lifts the lock when the process ends, however it ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws, with a message fit for the player, when it is taken or cannot be used.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_File = -1;
};

}  // namespace engine
