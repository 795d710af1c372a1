#include "data/time_control.h"

#include <array>
#include <utility>

#include "data/data_storage.h"
#include "engine/core/data_file.h"
#include "engine/device/device.h"
#include "engine/scene/object.h"

namespace pelmora {
namespace {

/// A reward restarts its timer by position and its button watches it by title, so the two have to agree.
void CheckPlaces(const DataNode& file) {
    constexpr std::array kPlaces{
        std::pair{timer::kRandomBox, timer::kRandomBoxTitle}, std::pair{timer::kRewardWheel, timer::kRewardWheelTitle},
        std::pair{timer::kFreeCoins, timer::kFreeCoinsTitle}, std::pair{timer::kFreePower, timer::kFreePowerTitle},
        std::pair{timer::kDailyReward, timer::kDailyRewardTitle}};
    const std::vector<DataNode> entries = file.Items();
    for (const auto& [position, title] : kPlaces) {
        if (!InList(position, entries) || entries[position]["m_Title"].Text() != title) {
            file.Fail(fmt::format("expected the timer \"{}\" at position {}", title, position));
        }
    }
}

}  // namespace

Task<> TimeControl::Async_UploadData() {
    try {
        if (m_UpdateJsons) m_UpdateJsons();
    } catch (const std::exception& error) {
        LogError("The texts for the database could not be rebuilt: {}", error.what());
    }
    co_return;
}

bool TimeControl::Time_UpdateDataBase() const {
    const PlayerData& player = Shared<PlayerData>();
    return Shared<DataStorage>().CheckInternet() && !player.m_PlayerEmail.empty() && !player.m_PlayerPassword.empty();
}

void TimeControl::OnCreate() {
    m_Main = this;
    m_DateNow = Shared<Device>().Now();
    Log("m_DateNow:  {}", m_DateNow.ToText());
}

void TimeControl::OnFirstFrame() {
    m_StartTime = GameTime();
    m_DateNow = Shared<Device>().Now();
    for (const auto& instance : m_TimeInstances) m_TimeList.emplace(instance->m_Title, instance);
}

void TimeControl::OnFrame() {
    m_DateNow = Shared<Device>().Now();
}

TimeControl& AddTimeControl(Object& scene, std::function<void()> updateJsons) {
    const DataNode file = DataNode::LoadAsset("catalogue/timers.json");
    CheckPlaces(file);

    auto& clock = scene.AddChild("TimeControl").Add<TimeControl>(std::move(updateJsons));
    for (const DataNode& entry : file.Items()) {
        const std::string title = entry["m_Title"].Text();
        auto& instance = clock.Owner().AddChild(title).Add<TimeControlInstance>();
        instance.m_Title = title;
        instance.m_DaysCount = entry.FloatOr("m_DaysCount", 0);
        instance.m_HoursCount = entry.FloatOr("m_HoursCount", 0);
        instance.m_MinutesCount = entry.FloatOr("m_MinutesCount", 0);
        instance.m_AutoReset = entry.BoolOr("m_AutoReset", false);
        clock.m_TimeInstances.emplace_back(instance);
    }
    return clock;
}

}  // namespace pelmora
