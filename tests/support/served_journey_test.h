#pragma once

#include "engine/scene/task.h"
#include "support/journey_test.h"
#include "support/local_services.h"

namespace pelmora::test {

/// The whole game against a database and a server of the test's own.
class ServedJourneyTest : public JourneyTest {
protected:
    explicit ServedJourneyTest(const std::string& serverSettings = LocalServices::kNoMessage)
        : m_Services(serverSettings) {
        m_Options.game.settingsFile = m_Services.SettingsFile();
    }
    ~ServedJourneyTest() override { Close(); }

    /// Waits until every request has been answered and every screen has arrived.
    void Settle() {
        m_Driver->Wait(0.5f);
        ASSERT_TRUE(m_Driver->WaitFor([] { return !Shared<Tasks>().IsWaitingForReply(); }));
        m_Driver->Wait(0.5f);
    }

    /// Reaches the hub with an account.
    void StartSettled() {
        StartAsRegular();
        Settle();
    }

    LocalServices m_Services;
};

}  // namespace pelmora::test
