#pragma once

#include <array>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// Offers the match of the day: a video, some coins, and straight to the kick-off.
class DailyMatchUI final : public Component {
public:
    static constexpr int kRewardCoins = 100;

    /// The player's side, then the opponent's.
    std::array<Handle<Image>, 2> m_TeamIcons, m_TeamShirts;
    std::array<Handle<Label>, 2> m_TeamNames;
    Handle<Label> m_MessageText;
    Handle<Object> m_Offer, m_NoMatch;

    void BtnAccept();
    void BtnCancel();
    void HandleGetDailyMatch();

private:
    void OnFirstFrame() override;
    void OnFrame() override { ShowMatch(); }
    void ShowMatch();

    bool m_Accepted = false;
    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
};

void BuildDailyMatchUI(Object& root);

}  // namespace pelmora
