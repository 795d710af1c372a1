#pragma once

#include <map>
#include <string>

namespace engine {

/// Named secrets kept between runs, in an encrypted file. Its key lies in a file of its own, and only their owner
/// can read either. An unreadable file is set aside. Main thread only.
class Credentials {
public:
    explicit Credentials(const std::string& dataFolder);

    /// Empty when nothing is kept under that name.
    std::string Get(const std::string& name) const;

    /// Writes at once. A failed write is logged and tried again by the next call.
    void Set(const std::string& name, const std::string& secret);

private:
    bool Read();
    bool Write();

    std::string m_Path, m_KeyPath;
    std::string m_Key;
    std::map<std::string, std::string> m_Secrets;
    bool m_Unwritten = false;
};

}  // namespace engine
