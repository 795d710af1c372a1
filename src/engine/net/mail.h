#pragma once

#include <stop_token>
#include <string>

namespace engine {

struct MailAccount {
    std::string host;
    int port = 25;
    std::string user;  ///< also the sender's address
    std::string password;
    std::string trustedCertificates;  ///< a PEM file that replaces the system's certificates, if given
};

struct Mail {
    std::string recipient;
    std::string subject;
    std::string body;
};

/// Sends a plain-text mail and waits, on any thread. The server must offer STARTTLS with a trusted certificate before
/// it is told anything. Returns what went wrong, or the empty text.
[[nodiscard]] std::string BlockingSendMail(const MailAccount& account, const Mail& mail, std::stop_token stop = {});

}  // namespace engine
