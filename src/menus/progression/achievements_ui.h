/*
 * Declares the achievements screen and its rows; the layout supplies the template and handles, and
 * the screen then creates the rows.
 */
#pragma once

#include <vector>

#include "data/data_storage.h"
#include "engine/canvas/label.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// One achievement with its progress and its reward.
class AchievementBtn final : public Component {
public:
    // Has to be set before the first frame, since OnFirstFrame and OnFrame dereference it without
    // a check.
    AchievementData* m_AchData = nullptr;
    int m_RewardBtnCounter = 0;

    void BtnClicked();
    void UpdateInfo();

private:
    void OnFirstFrame() override;
    // Only the bar is refreshed every frame. The star, button, tick and lock change when
    // UpdateInfo is called.
    void OnFrame() override { ShowProgress(); }
    void ShowProgress();

    DataStorage& m_DataStorage = Shared<DataStorage>();
};

class AchievementsUI final : public Component {
public:
    Template m_AchBtnPrefab;
    Handle<Object> m_ContentPart;
    Handle<Label> m_FinishedCount;
    std::vector<Handle<AchievementBtn>> m_Btns;

    void BtnClose();

private:
    void OnFirstFrame() override;

    Contents& m_Contents = Shared<Contents>();
};

void BuildAchievementsUI(Object& root);

}  // namespace pelmora
