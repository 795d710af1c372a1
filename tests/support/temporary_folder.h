#pragma once

#include <string>

namespace pelmora::test {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

/// The whole file; the empty text if it cannot be read.
std::string FileText(const std::string& path);

}  // namespace pelmora::test
