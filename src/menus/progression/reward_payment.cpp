/*
 * Adds rewards to the player's coins and gems, announces them and shows them on list rows.
 */
#include "menus/progression/reward_payment.h"

#include "data/data_storage.h"
#include "ui/ui_system.h"

namespace pelmora {

void PayPrize(const RewardData& reward) {
    if (reward.PaysCoins()) Shared<DataStorage>().Coin += reward.m_Count;
    if (reward.PaysGems()) Shared<DataStorage>().Gem += reward.m_Count;
}

void AnnouncePrize(const RewardData& reward) {
    if (reward.PaysCoins()) UISystem::ShowCoinReward(reward.m_Count);
    if (reward.PaysGems()) UISystem::ShowGemReward(reward.m_Count);
}

void PayListedReward(RewardData& reward) {
    // Builds a reward that is either coins or gems, so a type that PayPrize alone would ignore
    // still pays: 5 of another type become 5 gems. The mark below goes on the original, not on
    // this temporary one.
    const RewardData paid{.m_Type = reward.PaysCoins() ? "coin" : "gem", .m_Count = reward.m_Count};
    PayPrize(paid);
    AnnouncePrize(paid);
    reward.m_Aquired = true;
}

std::string CountText(const RewardData& reward) {
    // A count of 0 or less gives an empty text instead of "+0".
    const bool counted = (reward.PaysCoins() || reward.PaysGems()) && reward.m_Count > 0;
    return counted ? fmt::format("+{}", reward.m_Count) : "";
}

void ShowRewardOnRow(const Object& row, const RewardData& reward) {
    UISystem::FindImage(row, "img-rewardicon")->picture = reward.m_Icon;
    UISystem::FindText(row, "text-rewardcount")->SetText(CountText(reward));
}

}  // namespace pelmora
