/*
 * Attaches the clan components to a scene: one function creates the database and script clients
 * under a "clans" child, the other creates a script client and subscribes it to the match's score
 * event.
 */
#include "clans/scene_parts.h"

#include "clans/store/db_control_rozede.h"
#include "clans/web/db_clan_php.h"
#include "clans/web/db_ranks_rozede.h"
#include "match/soccer_game_control.h"

namespace pelmora {

void AddClanServices(Object& scene) {
    Object& services = scene.AddChild("clans");
    services.Add<DbControlRozede>();
    services.Add<DBClanPHP>();
    services.Add<DBRanksRozede>();
}

void AddClanMatchReport(Object& scene) {
    auto& scripts = scene.AddChild("clans").Add<DBClanPHP>();
    scene.Find<SoccerGameControl>()->m_OnClanMatchScore.Subscribe({scripts, &DBClanPHP::AddClanMatchScore});
}

}  // namespace pelmora
