/*
 * Tries the mail account, the web host and the dialogs, and reports through the log. The mail goes
 * out on a worker thread that is shared by all scenes, while the web request and the dialog belong
 * to their components.
 */
#include "leftovers/probes.h"

#include <algorithm>

#include "engine/net/mail.h"
#include "engine/net/web.h"
#include "engine/scene/worker.h"
#include "ui/dialogs/ui_message.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// Lets a mail outlive its scene, but not hold up the game's closing.
struct Outbox {
    // This body runs before the members are destroyed, so a mail in progress is told to stop
    // before its worker goes.
    ~Outbox() { quitting.request_stop(); }

    std::stop_source quitting;
    Worker worker;
};

// Takes the settings by value, so that the coroutine has its own copy while it waits.
Task<> SendTestMail(Settings::Mail settings) {
    const MailAccount account{settings.host, settings.port, settings.account, settings.password,
                              settings.trustedCertificates};
    const Mail mail{settings.recipient, "Test Email", "This is a test mail from Pelmora."};
    auto& outbox = Shared<Outbox>();
    // The job runs on another thread and therefore captures copies. Its result is the error text,
    // empty on success.
    auto sending = outbox.worker.Run(
        [account, mail, stop = outbox.quitting.get_token()] { return BlockingSendMail(account, mail, stop); });
    const std::string error = co_await sending;
    if (error.empty()) {
        Log("The test mail was sent");
    } else {
        LogError("The test mail was not sent: {}", error);
    }
}

}  // namespace

void EmailControl::OnFirstFrame() {
    const Settings::Mail& mail = Shared<Settings>().mail;
    if (mail.host.empty() || mail.account.empty() || mail.recipient.empty()) {
        Log("No test mail is sent: the settings need a mail host, account and recipient");
        return;
    }
    SendTestMail(mail);
}

Routine PHPTest::Co_TestData() {
    Log("starting");
    // The address is joined as it stands, so m_RootURL has to end in a slash.
    auto request = PostForm(m_RootURL + "Test-1.php", {{"LeaderID", "112233"}});
    const HttpReply reply = co_await request;
    if (reply.IsConnectionError()) {
        LogError("{}", reply.error);
        co_return;
    }
    Log("data : {}", reply.body);
    // Counts the parts between dots: "a.b.c" gives 3, and an empty reply still gives 1.
    Log("data count : {}", std::ranges::count(reply.body, '.') + 1);
}

void TestUI_A::BtnShowMSG1() {
    UIMessage_A& question = *UISystem::ShowMessage("UIMessage_A", UIMessage_A::kYesNo, "exit?", nullptr);
    // Both answers lead to the same method.
    question.f_Clicked_Yes = question.f_Clicked_No = {*this, &TestUI_A::DoSomthing};
}

void TestUI_A::Btn_No() {
    UISystem::RemoveUI(Owner());
}

bool TestUI_A::DoSomthing() {
    Log("Test Func");
    return true;
}

}  // namespace pelmora
