#pragma once

#include <string>

#include "data/settings.h"
#include "engine/scene/object.h"

// Components for trying the mail account, the web host and the dialogs by hand.
namespace pelmora {

/// Sends one mail from the account in the settings when it starts, and logs how that went.
class EmailControl final : public Component {
    void OnFirstFrame() override;
};

class PHPTest final : public Component {
public:
    std::string m_RootURL = Shared<Settings>().webTestUrl;

    /// Posts to the test script and logs its reply.
    void TestData() { Run(Co_TestData()); }

private:
    Routine Co_TestData();
};

class TestUI_A final : public Component {
public:
    void BtnShowMSG1();
    void Btn_No();
    bool DoSomthing();
};

void BuildTestUI_A(Object& root);

}  // namespace pelmora
