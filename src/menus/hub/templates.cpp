/*
 * Pairs four screen names with the functions that build them, taking the hub's from
 * MainMenuUI::kName, which OnFirstFrame also searches for.
 */
#include "menus/hub/templates.h"

#include "menus/hub/main_menu_tabs_ui.h"
#include "menus/hub/main_menu_ui.h"
#include "menus/prematch/offline_match_ui.h"

namespace pelmora {

void AddHubTemplates(Templates& screens) {
    screens.Add(MainMenuUI::kName, BuildMainMenuUI);
    screens.Add("MainMenuTabsUI", BuildMainMenuTabsUI);
    screens.Add("OnlineGamesUI", BuildOnlineGamesUI);
    screens.Add("OfflineMatchUI", BuildOfflineMatchUI);
}

}  // namespace pelmora
