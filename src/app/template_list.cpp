/*
 * Fills the tables from which the game builds things by name. World templates go into the shared
 * Templates, screens into the UI data, and each area of the game adds its own group. Game calls
 * this before CheckAssets, which looks up the names in the catalogue and throws for one that is
 * not registered.
 */
#include "app/template_list.h"

#include "ads/templates.h"
#include "clans/templates.h"
#include "competitions/daily/templates.h"
#include "competitions/templates.h"
#include "leftovers/templates.h"
#include "match/figure/player_body.h"
#include "match/match_scene.h"
#include "match/scenery/scenery_templates.h"
#include "match/screens/templates.h"
#include "menus/hub/templates.h"
#include "menus/news/daily_message_ui.h"
#include "menus/profile/player_account_ui.h"
#include "menus/profile/player_avatar_ui.h"
#include "menus/profile/player_info_ui.h"
#include "menus/progression/experience_templates.h"
#include "menus/progression/templates.h"
#include "menus/ranking/player_ranking_ui.h"
#include "menus/shop/templates.h"
#include "online/templates.h"
#include "ui/templates.h"

namespace pelmora {

void AddAllTemplates() {
    Templates& world = Shared<Templates>();
    // Kits in the catalogue name their body template, and that name is looked up in this table.
    world.Add("PlayerBody", BuildPlayerBody);
    AddSceneryTemplates(world);
    AddMatchTemplates(world);

    // A table apart from the world's: a screen registered there by mistake would not be found
    // here.
    Templates& screens = Shared<UIData>().m_UIPrefabs;
    // The start-up scene passes this name to its UISystem, so the two must stay the same.
    screens.Add("SplashUI", BuildSplashUI);
    AddMatchScreenTemplates(screens);
    AddDialogTemplates(screens);
    AddRewardPopUpTemplates(screens);
    AddHubTemplates(screens);
    AddShopTemplates(screens);
    AddAdTemplates(screens);
    AddClanTemplates(screens);
    AddOnlineTemplates(screens);
    AddExperienceTemplates(screens);
    AddRewardTemplates(screens);
    AddCompetitionTemplates(screens);
    AddLeftoverTemplates(screens);
    AddDailyCompetitionTemplates(screens);
    screens.Add("PlayerRankingUI", BuildPlayerRankingUI);
    screens.Add("DailyMessageUI", BuildDailyMessageUI);
    screens.Add("PlayerAccountUI", BuildPlayerAccountUI);
    screens.Add("PlayerInfoUI", BuildPlayerInfoUI);
    screens.Add("PlayerAvatarUI", BuildPlayerAvatarUI);
    // These builders carry no name, just a place in the list. The assignment replaces the whole
    // list, so further ones belong inside the braces.
    Shared<UIData>().m_UIElementsPrefabs = {BuildAvatarPartCard};
}

}  // namespace pelmora
