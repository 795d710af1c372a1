#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/scene/fault.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace pelmora::test {

/// The whole game on a new data folder, with no service to reach. A fault, or a missing text, picture or template,
/// fails the test.
class JourneyTest : public testing::Test {
protected:
    JourneyTest();
    ~JourneyTest() override;

    /// Starts the game with `m_Options`, or closes it normally and starts it again, and waits for the menu scene.
    /// The device and its clock carry over.
    void Start();
    /// The same, for a player whom neither the tutorial offer nor the daily reward greets.
    void StartAsRegular();
    void Close();
    /// Watches the video that ASK asks for, to the end or walking out before.
    void WatchVideo(const std::function<void()>& ask, bool toTheEnd);

    CapturedLog m_Log;
    TemporaryFolder m_Folder;
    Driver::Options m_Options;
    std::unique_ptr<Driver> m_Driver;

private:
    void Launch();
    void AwaitMenu();

    int m_EarlierFaults = FaultCount();
};

}  // namespace pelmora::test
