#include "app/template_list.h"

#include "ads/templates.h"
#include "match/figure/player_body.h"
#include "match/match_scene.h"
#include "match/scenery/scenery_templates.h"
#include "menus/hub/templates.h"
#include "menus/profile/player_account_ui.h"
#include "menus/profile/player_info_ui.h"
#include "menus/progression/experience_templates.h"
#include "ui/templates.h"

namespace pelmora {

void AddAllTemplates() {
    Templates& world = Shared<Templates>();
    world.Add("PlayerBody", BuildPlayerBody);
    AddSceneryTemplates(world);
    AddMatchTemplates(world);

    Templates& screens = Shared<UIData>().m_UIPrefabs;
    screens.Add("SplashUI", BuildSplashUI);
    AddDialogTemplates(screens);
    AddRewardPopUpTemplates(screens);
    AddHubTemplates(screens);
    AddAdTemplates(screens);
    AddExperienceTemplates(screens);
    screens.Add("PlayerAccountUI", BuildPlayerAccountUI);
    screens.Add("PlayerInfoUI", BuildPlayerInfoUI);
}

}  // namespace pelmora
