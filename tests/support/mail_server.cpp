/*
 * Makes a throwaway certificate with openssl, then runs a Python mail server on a reserved
 * loopback port until this object ends. Both commands write to one log, which serves as the
 * transcript and as the detail of a thrown error. The certificate is made even when the server
 * does not offer STARTTLS.
 */
#include "support/mail_server.h"

#include <stdexcept>

namespace pelmora::test {
namespace {

// Takes the port, and the certificate if it is to offer STARTTLS. Prints each login and each mail.
constexpr const char* kMailServerScript = R"(
import signal, ssl, sys
from aiosmtpd.controller import Controller
from aiosmtpd.handlers import Debugging
from aiosmtpd.smtp import AuthResult

def log_in(server, session, envelope, mechanism, login):
    print("login", login.login.decode())
    return AuthResult(success=login.password == b"right", handled=False)

tls = None
if len(sys.argv) > 2:
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(sys.argv[2])
Controller(Debugging(), "127.0.0.1", int(sys.argv[1]), tls_context=tls, authenticator=log_in, auth_require_tls=False,
           server_hostname="localhost").start()
signal.pause()
)";

}  // namespace

MailServer::MailServer(Security security) {
    // Key and certificate go into the same file, so the script can load both from one path. The
    // address is named as an IP because clients that connect by number check it against that
    // entry.
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-noenc", "-subj", "/CN=test", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-keyout", Certificate(), "-out", Certificate()},
                         LogFile());
    if (openssl.Wait() != 0) throw std::runtime_error("no certificate: " + Transcript());

    // The u in "-uc" turns off output buffering, so logins and mails reach the log at once. After
    // "-c" the port is sys.argv[1] and a certificate sys.argv[2].
    std::vector<std::string> command{"/usr/bin/python3", "-uc", kMailServerScript, std::to_string(Port())};
    if (security == Security::StartTls) command.push_back(Certificate());
    m_Process = std::make_unique<ChildProcess>(command, LogFile());
    if (!Eventually([&] { return m_Port.HasListener(); })) throw std::runtime_error("no mail server: " + Transcript());
}

}  // namespace pelmora::test
