/*
 * Maps the name of each clan screen to the function that builds it, in the Templates that the
 * caller passes.
 */
#include "clans/templates.h"

#include "clans/fight/rozede_fight_menu_ui.h"
#include "clans/hub/rozede_main_ui.h"
#include "clans/ranking/rozede_ranking_ui.h"

namespace pelmora {

void AddClanTemplates(Templates& screens) {
    screens.Add("RozedeMainUI", BuildRozedeMainUI);
    screens.Add(kClanFightScreen, BuildRozedeFightMenuUI);
    screens.Add("RozedeRankingUI", BuildRozedeRankingUI);
}

}  // namespace pelmora
