/*
 * Declares the daily rewards screen and the card of a single day, which share the day records in
 * Contents.
 */
#pragma once

#include <vector>

#include "data/data_storage.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// One day of the cycle. The current day can be claimed once, for a video.
class DailyRewardsBtn final : public Component {
public:
    // Must point at a day before the first frame, when the card reads its title and reward.
    DailyRewardsData* m_DRData = nullptr;
    // Index of the card, which ties a watched video to the day it was requested for.
    int m_RewardBtnCounter = 0;

    void BtnClicked();
    void HandleGetDailyReward();
    void UpdateInfo();

private:
    void OnFirstFrame() override;
    bool IsClaimable() const { return m_DRData->m_ReachedDay && !m_DRData->m_GotReward; }

    DataStorage& m_DataStorage = Shared<DataStorage>();
};

class DailyRewardsUI final : public Component {
public:
    Template m_DRBtnPrefab;
    Handle<Object> m_ContentPart;
    std::vector<Handle<DailyRewardsBtn>> m_Btns;

    void BtnClose();
    // Takes an index into m_Btns, not an m_DayNum, and at() throws when it is out of range. The
    // card is not redrawn until its UpdateInfo is called.
    void CalculateDay(int daynum) { m_Btns.at(daynum)->m_DRData->m_ReachedDay = true; }

private:
    void OnFirstFrame() override;

    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
};

void BuildDailyRewardsUI(Object& root);

}  // namespace pelmora
