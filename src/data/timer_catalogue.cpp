/*
 * Fills the list of cool-down timers from a JSON asset on construction, then checks that the
 * positions used elsewhere still hold the expected titles. A missing or misplaced entry makes the
 * load fail.
 */
#include "data/timer_catalogue.h"

#include <array>
#include <utility>

#include "data/list_index.h"
#include "data/time_control.h"
#include "engine/core/data_file.h"

namespace pelmora {

TimerCatalogue::TimerCatalogue() {
    const DataNode file = DataNode::LoadAsset("catalogue/timers.json");
    for (const DataNode& entry : file.Items()) {
        timers.push_back({.title = entry["m_Title"].Text(),
                          .days = entry.FloatOr("m_DaysCount", 0),
                          .hours = entry.FloatOr("m_HoursCount", 0),
                          .minutes = entry.FloatOr("m_MinutesCount", 0),
                          .autoReset = entry.BoolOr("m_AutoReset", false)});
    }

    // A reward restarts its timer by position and its button watches it by title, so the two have to agree.
    constexpr std::array kPlaces{
        std::pair{timer::kRandomBox, timer::kRandomBoxTitle}, std::pair{timer::kRewardWheel, timer::kRewardWheelTitle},
        std::pair{timer::kFreeCoins, timer::kFreeCoinsTitle}, std::pair{timer::kFreePower, timer::kFreePowerTitle},
        std::pair{timer::kDailyReward, timer::kDailyRewardTitle}};
    for (const auto& [position, title] : kPlaces) {
        // The range test must come first, because a list that is too short would otherwise be
        // indexed past its end. Appending a timer passes this check, while inserting one ahead of
        // a listed place shifts the later titles and fails it.
        if (!InList(position, timers) || timers[position].title != title) {
            file.Fail(fmt::format("expected the timer \"{}\" at position {}", title, position));
        }
    }
}

}  // namespace pelmora
