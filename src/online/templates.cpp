/*
 * Registers the builder of each online screen under a name, the same string by which the screen is
 * later opened or found, as FindMatchUI::Open does with kName.
 */
#include "online/templates.h"

#include "online/monitor/log_client_control.h"
#include "online/screens/connect_lobby_ui.h"
#include "online/screens/find_match_ui.h"
#include "online/screens/multi_game_ui.h"

namespace pelmora {

void AddOnlineTemplates(Templates& screens) {
    screens.Add(FindMatchUI::kName, BuildFindMatchUI);
    screens.Add(MultiGameUI::kName, BuildMultiGameUI);
    screens.Add("ConnectLobbyUI", BuildConnectLobbyUI);
    screens.Add("OnlineTrainingUI", BuildOnlineTrainingUI);
    screens.Add("LogUI", BuildLogUI);
}

}  // namespace pelmora
