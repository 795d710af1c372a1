/*
 * Names each rewarded-video placement once, for the code that creates the video objects and the
 * screens that look them up.
 */
#pragma once

#include <array>
#include <string_view>

/// The keys of the rewarded-video placements. The settings give each its zone id.
namespace pelmora::placement {

// A key serves both to find the zone id in the settings and as the name of the scene object, by
// which TapsellPlusControl lists it.
inline constexpr std::string_view kFreeCoin = "Tapsell_FreeCoin";
inline constexpr std::string_view kRandomLuckBall = "Tapsell_RandomLuckBall";
inline constexpr std::string_view kRewardWheel = "Tapsell_RewardWheel";
inline constexpr std::string_view kDailyReward = "Tapsell_DailyReward";
inline constexpr std::string_view kPowers = "Tapsell_Powers";
inline constexpr std::string_view kPowerVideo = "Tapsell_PowerVideo";
inline constexpr std::string_view kDailyMatch = "Tapsell_DailyMatch";
inline constexpr std::string_view kCupEnable = "Tapsell_CupEnable";
inline constexpr std::string_view kAsiaCupEnable = "Tapsell_AsiaCupEnable";
inline constexpr std::string_view kRandomRewardPack = "Tapsell_RandomRewardPack";
inline constexpr std::string_view kFreeCorn = "Tapsell_FreeCorn";

// AddAdService creates objects from this list alone, so a key left out of it cannot be found by
// Placement.
inline constexpr std::array kAll{kFreeCoin,   kRandomLuckBall, kRewardWheel,   kDailyReward,      kPowers,  kPowerVideo,
                                 kDailyMatch, kCupEnable,      kAsiaCupEnable, kRandomRewardPack, kFreeCorn};

}  // namespace pelmora::placement
