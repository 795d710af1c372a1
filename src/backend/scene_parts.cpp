/*
 * Hangs the player store and the web clients on a scene as two child objects, so that scenes need
 * not include the components' headers. UpdateStoreJsons goes through ExchangingJsons::m_Current,
 * so it needs a scene that has already had AddPlayerStore.
 */
#include "backend/scene_parts.h"

#include "backend/store/db_control.h"
#include "backend/store/exchanging_jsons.h"
#include "backend/web/check_daily_match.h"
#include "backend/web/check_server_message.h"
#include "backend/web/check_version.h"
#include "backend/web/db_daily_cup.h"
#include "backend/web/db_ranks.h"

namespace pelmora {

void AddPlayerStore(Object& scene) {
    Object& store = scene.AddChild("player store");
    store.Add<DbControl>();
    store.Add<ExchangingJsons>();
}

void UpdateStoreJsons() {
    ExchangingJsons::m_Current->UpdateJsons();
}

void AddWebScriptClients(Object& scene) {
    Object& clients = scene.AddChild("web scripts");
    clients.Add<CheckVersion>();
    clients.Add<CheckDailyMatch>();
    clients.Add<CheckServerMessage>();
    clients.Add<DBRanks>();
    clients.Add<DBDailyCup>();
}

}  // namespace pelmora
