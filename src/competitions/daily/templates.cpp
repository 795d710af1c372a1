/*
 * Registers the builders of the daily match and daily cup screens under their template names.
 */
#include "competitions/daily/templates.h"

#include "competitions/daily/daily_cup_ui.h"
#include "competitions/daily/daily_match_ui.h"

namespace pelmora {

void AddDailyCompetitionTemplates(Templates& screens) {
    screens.Add("DailyMatchUI", BuildDailyMatchUI);
    screens.Add("DailyCupUI", BuildDailyCupUI);
}

}  // namespace pelmora
