#pragma once

#include <string>
#include <vector>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "engine/scene/scene.h"
#include "support/journey_test.h"
#include "ui/ui_system.h"

namespace pelmora::test {

/// A journey through the menus, at the pace of a player who lets each screen arrive.
class HubTest : public JourneyTest {
protected:
    using Names = std::vector<std::string>;

    static constexpr float kSettle = 0.5f;
    /// The timers first look at the clock a second into the scene.
    static constexpr float kPastFirstCheck = 1.5f;

    static DataStorage& Storage() { return Shared<DataStorage>(); }

    /// Waits until the button can be tapped, as it cannot under a pop-up.
    void Tap(const std::string& button) {
        m_Driver->Wait(kSettle);
        m_Driver->WaitFor([&] { return m_Driver->CanTap(button); }, 6);
        m_Driver->Tap(button);
        m_Driver->Frame();
    }

    void PressBack() {
        m_Driver->Wait(kSettle);
        for (const bool down : {true, false}) {
            m_Driver->SetKey(Key::Escape, down);
            m_Driver->Frame();
        }
    }

    void ReopenHub() {
        UISystem::ShowOnly("MainMenuUI");
        m_Driver->Frame();
    }

    void MoveClock(double hours) {
        m_Driver->TheDevice().Advance(TimeSpan::FromHours(hours).TotalSeconds());
        m_Driver->Frame();
    }
};

}  // namespace pelmora::test
