#pragma once

#include <string>

#include "data/rewards.h"
#include "engine/scene/object.h"

namespace pelmora {

// None of these saves: the caller saves the payment together with whatever it used up.

/// A prize of the wheel or a box: a type other than "coin" and "gem" pays nothing.
void PayPrize(const RewardData& reward);
/// Its pop-up, if it has one.
void AnnouncePrize(const RewardData& reward);

/// A daily or an achievement's reward, with its pop-up: anything but coins is paid in gems.
void PayListedReward(RewardData& reward);

/// "+50"; empty for a reward that is not counted.
std::string CountText(const RewardData& reward);

/// Fills a list row's "img-rewardicon" and "text-rewardcount".
void ShowRewardOnRow(const Object& row, const RewardData& reward);

}  // namespace pelmora
