#pragma once

#include <array>

#include "backend/web/web_script_client.h"

namespace pelmora {

/// Fetches the match of the day when the menu loads.
class CheckDailyMatch final : public WebScriptClient {
public:
    static inline Handle<CheckDailyMatch> m_Main;

    void DoCheckMatchData();

    bool m_GotMatchData = false;
    std::array<int, 2> m_Teams{};  ///< in Contents::m_Kits: the player's, then the opponent's
    std::string m_MessageText;

private:
    void OnCreate() override;
    void ReadMatch(const std::string& reply);
};

}  // namespace pelmora
