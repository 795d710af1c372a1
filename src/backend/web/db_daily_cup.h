#pragma once

#include <vector>

#include "backend/leader_board_data.h"
#include "backend/web/web_script_client.h"
#include "data/player_data.h"

namespace pelmora {

/// The board of the day's wins. One request runs at a time.
class DBDailyCup final : public WebScriptClient {
public:
    static inline Handle<DBDailyCup> m_Main;

    void GetRanks();
    void AddWin();
    void LoadData();
    void SaveData() {}

    bool m_GettingData = false;
    bool m_CompleteData = false;  ///< the board request has ended, one way or the other
    bool m_ResievedData = false;  ///< it brought a board; an empty one does not count
    bool m_PlayerIsInTop = false;
    std::vector<LeaderBoardData> m_TopPlayersList;  ///< up to ten, the best first

    bool m_HaveReward = false;
    bool m_GotReward = false;
    int m_RewardCount = 100;

private:
    void OnCreate() override { m_Main = this; }
    Routine Co_GetRanks();
    Routine Co_AddWin();

    PlayerData& m_PlayerData = Shared<PlayerData>();
};

}  // namespace pelmora
