/*
 * Registers the competition screens by name, so that each is built on an object only when its
 * template is asked for.
 */
#include "competitions/templates.h"

#include "competitions/hub/leagues_ui.h"
#include "competitions/screens/cup_eliminate_ui.h"
#include "competitions/screens/cup_graph_ui.h"
#include "competitions/screens/league_table_ui.h"

namespace pelmora {

void AddCompetitionTemplates(Templates& screens) {
    screens.Add("LeaguesUI", BuildLeaguesUI);
    // The component type added to the root is what tells the two league tables apart; the builder
    // is the same. The cup graphs below work likewise.
    screens.Add("IranCupUI", [](Object& root) { BuildLeagueTable(root.Add<IranCupUI>()); });
    screens.Add("EnglishCupUI", [](Object& root) { BuildLeagueTable(root.Add<EnglishCupUI>()); });
    screens.Add("OfflineCupUI", [](Object& root) { BuildCupGraph(root.Add<OfflineCupGraphUI>()); });
    screens.Add("AsiaCupUI", [](Object& root) { BuildCupGraph(root.Add<AsiaCupGraphUI>()); });
    screens.Add("EuroCupUI", [](Object& root) { BuildCupGraph(root.Add<EuroCupGraphUI>()); });
    screens.Add("AsianCupEliminateUI", BuildCupEliminateUI);
}

}  // namespace pelmora
