#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "data/data_storage_loader.h"
#include "driver/simulated_device.h"
#include "engine/scene/fault.h"
#include "engine/scene/scene.h"
#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace pelmora::test {

/// An empty scene with the saved records loaded from a new data folder, on a simulated device.
class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() { Restart(); }
    ~SavedGameTest() override { EXPECT_EQ(FaultCount(), m_EarlierFaults); }

    /// Ends the run without saving, and starts another on the same folder and device.
    void Restart() {
        const SimulatedDevice device = m_Scope ? *m_Device : SimulatedDevice();
        m_Scope.reset();
        m_Scope.emplace();
        m_Device = &Provide<Device, SimulatedDevice>(device);
        Provide<Preferences>(m_Folder.Path());
        Provide<Credentials>(m_Folder.Path());
        SceneRoot().AddChild("loader").Add<DataStorageLoader>();
        RunSeconds(kFrame);
    }

    void RunSeconds(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            m_Device->Advance(kFrame);
            Shared<Scene>().Tick(kFrame);
        }
    }

    static constexpr float kFrame = 1 / 60.f;

    CapturedLog m_Log;
    TemporaryFolder m_Folder;
    SimulatedDevice* m_Device = nullptr;

private:
    int m_EarlierFaults = FaultCount();
    std::optional<SharedScope> m_Scope;
};

}  // namespace pelmora::test
