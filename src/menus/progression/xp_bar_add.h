#pragma once

#include "data/data_storage.h"
#include "engine/scene/component.h"

namespace pelmora {

/// The experience rule. Experience counts from 0 within a level, and one gain raises at most one level.
class XPBarAdd final : public Component {
public:
    static inline Handle<XPBarAdd> Current;

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
    /// What the current level needs, as of this frame.
    int m_MaxXP = 0;
    /// The total before the last gain, and that gain.
    int m_LastXP = 0, m_LastXPAdd = 0;

    /// Pays the reward of a new level, opens a pop-up and saves.
    void EarnXP(int xpAmount);
    void HandleLevelUpReward();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { UpdateNeed(); }

    void UpdateNeed();
    bool TryLevelUp();
    void Save();
};

struct LevelReward {
    int coins = 0, gems = 0;
};

LevelReward RewardForReaching(int level);

}  // namespace pelmora
