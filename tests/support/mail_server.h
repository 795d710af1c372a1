#pragma once

#include <memory>
#include <string>

#include "support/child_process.h"
#include "support/sockets.h"
#include "support/temporary_folder.h"

namespace pelmora::test {

/// A real SMTP server on loopback, which takes the password "right" from any user.
class MailServer {
public:
    enum class Security { StartTls, None };

    /// Returns once it listens.
    explicit MailServer(Security security = Security::StartTls);

    int Port() const { return m_Port.Number(); }
    /// The PEM file that a client has to trust.
    std::string Certificate() const { return m_Folder.Path() + "/server.pem"; }
    /// Each login and each mail so far.
    std::string Transcript() const { return FileText(LogFile()); }

private:
    std::string LogFile() const { return m_Folder.Path() + "/log"; }

    TemporaryFolder m_Folder;
    ReservedPort m_Port;
    std::unique_ptr<ChildProcess> m_Process;
};

}  // namespace pelmora::test
