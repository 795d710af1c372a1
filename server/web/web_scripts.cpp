#include "web/web_scripts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "web/announcements.h"
#include "web/clan_scripts.h"
#include "web/fights.h"
#include "web/rankings.h"

namespace pelmora::server {
namespace {

struct Route {
    std::string_view path;
    Script script;
};

constexpr Route kRoutes[] = {
    {"/GetPelmoraRanks.php", scripts::GetPlayerRanks},
    {"/GetPlayerRank.php", scripts::GetPlayerRank},
    {"/GetCupRanks.php", scripts::GetCupRanks},
    {"/AddWin.php", scripts::AddWin},
    {"/GetClan.php", scripts::GetClan},
    {"/GetOppClan.php", scripts::GetOppClan},
    {"/SetRozedeID.php", scripts::SetRozedeID},
    {"/GetNameFromID.php", scripts::GetNameFromID},
    {"/CreateFight.php", scripts::CreateFight},
    {"/GetFight.php", scripts::GetFight},
    {"/AddMatchScore.php", scripts::AddMatchScore},
    {"/GetReward.php", scripts::GetReward},
    {"/ResetFight.php", scripts::ResetFight},
    {"/RozedeGetRanks.php", scripts::GetClanRanks},
    {"/GetTeamRank.php", scripts::GetClanRank},
    // The clan ranking's usual base address ends in "RozedePelmora", and the game adds no slash to it.
    {"/RozedePelmoraRozedeGetRanks.php", scripts::GetClanRanks},
    {"/RozedePelmoraGetTeamRank.php", scripts::GetClanRank},
};

/// An error has no text: the game reads the body whatever the status, and would show a reason as a player's name.
WebReply Run(const Route& route, Connection& database, std::string_view form) {
    try {
        return {Status::Ok, route.script(database, Form(form))};
    } catch (const Refusal& refusal) {
        engine::Log("{} refused: {}", route.path, refusal.what());
        return {refusal.status};
    } catch (const std::exception& error) {
        engine::LogError("{} failed: {}", route.path, error.what());
        return {Status::Unavailable};
    }
}

/// Phones read `m_InWar` from the table itself, so a fight has to end on time even if nobody asks about it.
void TidyFights(Connection& database) {
    try {
        fights::Tidy(database);
    } catch (const std::exception& error) {
        engine::LogError("The fights could not be tidied: {}", error.what());
    }
}

}  // namespace

WebScripts::WebScripts(const ServerSettings& settings) : m_Settings(settings), m_Pool(settings.database, TidyFights) {}

void WebScripts::Answer(std::string_view path, std::string_view form, Respond respond) {
    if (auto text = Announcement(m_Settings, path)) return respond({Status::Ok, std::move(*text)});
    const Route* route = std::ranges::find(kRoutes, path, &Route::path);
    if (route == std::end(kRoutes)) return respond({Status::NotFound});

    const bool accepted = m_Pool.Submit(
        [route, form = std::string(form), respond](Connection& database) { respond(Run(*route, database, form)); });
    if (!accepted) respond({Status::Unavailable});
}

}  // namespace pelmora::server
