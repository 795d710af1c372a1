/*
 * Fetches the board of the day's wins and reports a win, each in a routine under one shared flag,
 * so a call made while either request runs is dropped, not queued. Nobody is called back; the
 * flags tell when a board is in. The reward fields come from the stored preferences, not from a
 * script.
 */
#include "backend/web/db_daily_cup.h"

#include "backend/web/board_reply.h"
#include "engine/storage/preferences.h"

namespace pelmora {

void DBDailyCup::GetRanks() {
    if (!m_GettingData) Run(Co_GetRanks());
}

void DBDailyCup::AddWin() {
    if (!m_GettingData) Run(Co_AddWin());
}

Routine DBDailyCup::Co_GetRanks() {
    m_GettingData = true;
    // An earlier board may be yesterday's, and prizes are paid by it.
    m_CompleteData = m_ResievedData = false;
    Routine request = Post("GetCupRanks.php", [this](const std::string& reply) {
        Log("{}", Excerpt(reply));
        // A DataError from here skips the two lines below, so the old list stays while
        // m_ResievedData remains false.
        m_TopPlayersList = ReadDailyCupBoard(reply);
        m_PlayerIsInTop = HasOwnRow(m_TopPlayersList);
        m_ResievedData = true;
    });
    co_await request;
    m_CompleteData = true;
    m_GettingData = false;
}

Routine DBDailyCup::Co_AddWin() {
    m_GettingData = true;
    const auto read = [](const std::string& reply) { Log("{}", Excerpt(reply)); };
    Routine request = Post("AddWin.php", read, {{"email", m_PlayerData.m_PlayerEmail}});
    co_await request;
    m_GettingData = false;
}

void DBDailyCup::LoadData() {
    const Preferences& preferences = Shared<Preferences>();
    m_HaveReward = preferences.GetBool("m_HaveReward");
    m_GotReward = preferences.GetBool("m_GotReward");
    m_RewardCount = preferences.GetInt("m_RewardCount");
}

}  // namespace pelmora
