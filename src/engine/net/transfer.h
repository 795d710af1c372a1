#pragma once

#include <stop_token>
#include <string>

namespace engine {

/// One libcurl transfer with a time limit, which another thread can cancel. The helper of HTTP and mail.
class Transfer {
public:
    /// `protocols` lists the schemes that the address, and any redirection, may have.
    Transfer(const std::string& url, const char* protocols, int milliseconds);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void* Handle() const { return m_Handle; }

    /// Returns what went wrong, or the empty text.
    std::string Run(const std::stop_token& stop);

private:
    void* m_Handle;
};

}  // namespace engine
