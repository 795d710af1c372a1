/*
 * Sends mail to a TLS server and a plain one and reads their transcripts. An empty result means
 * success and any other text is the error.
 */
#include "engine/net/mail.h"

#include <gmock/gmock.h>

#include "support/mail_server.h"

namespace engine {
namespace {

using namespace pelmora::test;
using testing::HasSubstr;

TEST(MailTest, SendsOnlyOverTlsToATrustedServer) {
    const MailServer secure, plain(MailServer::Security::None);
    const std::string certificate = secure.Certificate();
    const Mail mail{"to@example.org", "Test Email", "One line."};
    const MailAccount account{"127.0.0.1", secure.Port(), "from@example.org", "right", certificate};
    EXPECT_NE(BlockingSendMail({account.host, plain.Port(), account.user, "right", plain.Certificate()}, mail), "");
    EXPECT_NE(BlockingSendMail({account.host, account.port, account.user, "right"}, mail), "");
    EXPECT_NE(BlockingSendMail(account, {mail.recipient, "Hi\r\nBcc: spy@example.org", ""}), "");
    // Checked before the wrong password is tried, since that attempt does log in. The three
    // refusals above, for no TLS, an unknown certificate and a line break in the subject, must
    // come before any login.
    EXPECT_THAT(secure.Transcript() + plain.Transcript(), Not(HasSubstr("login from@")));

    EXPECT_NE(BlockingSendMail({account.host, account.port, account.user, "wrong", certificate}, mail), "");
    EXPECT_EQ(BlockingSendMail(account, mail), "");
    EXPECT_THAT(secure.Transcript(),
                AllOf(HasSubstr("To: to@example.org"), HasSubstr("Subject: Test Email"), HasSubstr("One line.")));
}

}  // namespace
}  // namespace engine
