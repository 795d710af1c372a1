#include "engine/net/mail.h"

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/sockets.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using namespace pelmora::test;
using testing::HasSubstr;

// Takes the port, and the certificate if it is to offer STARTTLS. Prints each login and each mail.
constexpr const char* kMailServer = R"(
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

TEST(MailTest, SendsOnlyOverTlsToATrustedServer) {
    const TemporaryFolder folder;
    const std::string certificate = folder.Path() + "/server.pem", log = folder.Path() + "/log";
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-noenc", "-subj", "/CN=test", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-keyout", certificate, "-out", certificate},
                         log);
    ASSERT_EQ(openssl.Wait(), 0) << FileText(log);
    const ReservedPort securePort, plainPort;
    const ChildProcess secure(
        {"/usr/bin/python3", "-uc", kMailServer, std::to_string(securePort.Number()), certificate}, log);
    const ChildProcess plain({"/usr/bin/python3", "-uc", kMailServer, std::to_string(plainPort.Number())}, log);
    ASSERT_TRUE(Eventually([&] { return securePort.HasListener() && plainPort.HasListener(); })) << FileText(log);

    const Mail mail{"to@example.org", "Test Email", "One line."};
    const MailAccount account{"127.0.0.1", securePort.Number(), "from@example.org", "right", certificate};
    EXPECT_NE(BlockingSendMail({account.host, plainPort.Number(), account.user, "right", certificate}, mail), "");
    EXPECT_NE(BlockingSendMail({account.host, account.port, account.user, "right"}, mail), "");
    EXPECT_NE(BlockingSendMail(account, {mail.recipient, "Hi\r\nBcc: spy@example.org", ""}), "");
    EXPECT_THAT(FileText(log), Not(HasSubstr("login from@")));

    EXPECT_NE(BlockingSendMail({account.host, account.port, account.user, "wrong", certificate}, mail), "");
    EXPECT_EQ(BlockingSendMail(account, mail), "");
    EXPECT_THAT(FileText(log),
                AllOf(HasSubstr("To: to@example.org"), HasSubstr("Subject: Test Email"), HasSubstr("One line.")));
}

}  // namespace
}  // namespace engine
