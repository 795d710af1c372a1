#pragma once

#include <array>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "engine/scene/component.h"

namespace pelmora {

/// Applies and times the powers of a match. Each equipped slot works once while its stock lasts, one power at a time.
class PowersControl final : public Component {
public:
    static inline Handle<PowersControl> m_Main;

    int m_ActivePower = power::kNone;
    int m_ActiveSlot = -1;
    std::array<bool, 3> m_PowerSlotUsed{};
    int m_PowerUsingTeam = -1;
    bool m_IsUsingPower = false;

    /// How many seconds a power stays active.
    static constexpr std::array<float, power::kCount> kDurations{1, 4, 8};

    /// A chosen power of which the player has one left, in a slot not yet used in this match.
    bool CanUseSlot(int slotNum) const;
    void UseSlotPower(int slotNum);
    void UsePower(int powerNum);
    /// `selfCalled` is false for a power that the other phone has used.
    void ApplyPower(int powerNum, bool selfCalled);
    void RespondPower(int num);

    bool DoublesGoalsOf(int team) const { return m_ActivePower == power::kDoubleGoals && m_PowerUsingTeam == team; }

private:
    void OnCreate() override { m_Main = this; }

    bool IsBusy() const { return m_IsUsingPower || m_ActivePower != power::kNone; }
    Routine Co_EndPower(float duration);

    GameplayData& m_GameplayData = Shared<GameplayData>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
};

}  // namespace pelmora
