#pragma once

#include "data/data_storage.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// Slides in from the top, grows the bar by the last gain and leaves.
class XPUpUI final : public Component {
public:
    static constexpr Vec2 kFullBar{350, 20};

    Handle<Label> m_CurrentLevelText, m_NextLevelText, m_GainText;
    Handle<Image> m_Bar, m_Base;
    PlayerData& m_PlayerData = Shared<PlayerData>();

    void StartUI();

private:
    void OnFirstFrame() override { StartUI(); }
    Routine Co_Show();
    void SetBarShare(float share);
};

/// Turns the old level into the new one, and leaves a lucky box waiting.
class LevelUpUI final : public Component {
public:
    Handle<Label> m_CurrentLevelText, m_NextLevelText, m_RewardText;
    Handle<Image> m_RewardImage;
    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();

    void StartUI();

private:
    void OnFirstFrame() override { StartUI(); }
    Routine Co_Show();
};

}  // namespace pelmora
