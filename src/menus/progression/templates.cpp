/*
 * Registers the build function of each progression screen under a text key. The keys are plain
 * strings, so the compiler does not notice one that differs from the name used to look it up.
 */
#include "menus/progression/templates.h"

#include "menus/progression/achievements_ui.h"
#include "menus/progression/daily_rewards_ui.h"
#include "menus/progression/random_box_ui.h"
#include "menus/progression/random_reward_ui.h"
#include "menus/progression/reward_wheel_ui.h"

namespace pelmora {

void AddRewardTemplates(Templates& screens) {
    screens.Add("RewardWheelUI", BuildRewardWheelUI);
    screens.Add("RandomBoxUI", BuildRandomBoxUI);
    screens.Add("RandomRewardUI", BuildRandomRewardUI);
    screens.Add("DailyRewardUI", BuildDailyRewardsUI);
    screens.Add("AchievementsUI", BuildAchievementsUI);
}

}  // namespace pelmora
