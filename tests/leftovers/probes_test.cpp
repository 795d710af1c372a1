/*
 * Exercises three small probe components against local counterparts: a mail server, a raw
 * listening socket and a dialog in the interface. Each test triggers a component and judges it by
 * the text that reaches the captured log. The mail and web tests fill the shared settings first,
 * since the address to talk to comes from there.
 */
#include "leftovers/probes.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/mail_server.h"

namespace pelmora::test {
namespace {

class ProbeTest : public EngineTest {
protected:
    bool RunUntilLogged(std::string_view text) {
        // Each attempt runs one frame before it looks, so the component gets on with its work
        // between two looks.
        return Eventually([&] {
            RunFrames(1);
            return m_Log.Has(text);
        });
    }

    CapturedLog m_Log;
};

TEST_F(ProbeTest, TheMailNeedsAnAccountAndItsOutcomeIsLogged) {
    Make<EmailControl>();
    EXPECT_TRUE(RunUntilLogged("No test mail is sent"));

    const MailServer server;
    auto& mail = Shared<Settings>().mail;
    mail = {"127.0.0.1", server.Port(), "from@example.org", "mistyped", "to@example.org", server.Certificate()};
    Make<EmailControl>();
    // The log is not cleared between the three mails; this works because no message contains
    // another.
    EXPECT_TRUE(RunUntilLogged("The test mail was not sent"));
    EXPECT_FALSE(m_Log.Has("mistyped"));

    mail.password = "right";
    Make<EmailControl>();
    EXPECT_TRUE(RunUntilLogged("The test mail was sent"));
    EXPECT_THAT(server.Transcript(), testing::HasSubstr("To: to@example.org"));
}

TEST_F(ProbeTest, TheWebProbePostsItsFieldAndCountsThePiecesOfTheReply) {
    ReservedPort port;
    Shared<Settings>().webTestUrl = fmt::format("http://127.0.0.1:{}/", port.Number());
    auto& probe = Make<PHPTest>();
    probe.TestData();
    EXPECT_TRUE(RunUntilLogged("connect"));
    EXPECT_FALSE(m_Log.Has("data"));

    const int listener = port.Listen();
    probe.TestData();
    RawSocket client(RawSocket::Connected{accept(listener, nullptr, nullptr)});
    EXPECT_THAT(client.ReadUntil("LeaderID=112233"), testing::StartsWith("POST /Test-1.php "));
    // Cutting "a..b." at its dots gives "a", an empty piece, "b" and a last empty piece: 4, so
    // empty pieces count.
    client.Write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\na..b.");
    EXPECT_TRUE(RunUntilLogged("data : a..b.\ndata count : 4\n"));
}

using DialogProbeTest = JourneyTest;

TEST_F(DialogProbeTest, AsksItsQuestionAndTakesEitherAnswer) {
    StartAsRegular();
    m_Driver->Open("TestUI_A");
    for (const char* answer : {"BtnClick:yes", "BtnClick:no"}) {
        // Both answers log the same text, so the first one's entry must go.
        m_Log.Clear();
        m_Driver->Wait(0.6f);
        m_Driver->Tap("BtnShowMSG1");
        m_Driver->Wait(0.6f);
        EXPECT_TRUE(m_Driver->Shows("exit?"));
        m_Driver->Tap(answer);
        EXPECT_TRUE(m_Log.Has("Test Func")) << answer;
    }
    m_Driver->Tap("Btn_No");
    EXPECT_FALSE(m_Driver->IsShown("TestUI_A"));
}

}  // namespace
}  // namespace pelmora::test
