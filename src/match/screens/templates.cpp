/*
 * Registers the builder of each match screen under the string that UISystem later takes to open or
 * remove it, so a name changed here must change in the match sequences and the setup too.
 */
#include "match/screens/templates.h"

#include "match/screens/banners.h"
#include "match/screens/half_time_ui.h"
#include "match/screens/pause_ui.h"
#include "match/screens/soccer_end_ui.h"
#include "match/screens/soccer_in_game_ui.h"
#include "match/screens/tutorials.h"

namespace pelmora {

void AddMatchScreenTemplates(Templates& screens) {
    screens.Add("SoccerInGameUI", BuildSoccerInGameUI);
    screens.Add("MatchStartUI", BuildMatchStartUI);
    screens.Add("SoccerGoalUI", BuildGoalUI);
    screens.Add("HalfTimeUI", BuildHalfTimeUI);
    screens.Add("PauseUI", BuildPauseUI);
    screens.Add("SoccerEndUI", BuildSoccerEndUI);
    screens.Add("TutorialUI_A", BuildTutorialUI);
}

}  // namespace pelmora
