/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * owner.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pelmora::test {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "pelmora-test-XXXXXX") {
    // Replaces the X's in place, so m_Path then holds the real name.
    if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    // Takes up any error, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace pelmora::test
