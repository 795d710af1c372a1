#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/time_control_instance.h"
#include "engine/scene/task.h"

namespace pelmora {

namespace timer {

/// Positions in TimeControl::m_TimeInstances.
inline constexpr int kRandomBox = 0, kRewardWheel = 1, kFreeCoins = 2, kFreePower = 3, kDailyReward = 6;

/// The same timers' keys in TimeControl::m_TimeList.
inline constexpr const char* kRandomBoxTitle = "time-random-reward-video";
inline constexpr const char* kRewardWheelTitle = "time-reward-wheel-video";
inline constexpr const char* kFreeCoinsTitle = "time-free-coin-video";
inline constexpr const char* kFreePowerTitle = "time-powers-video";
inline constexpr const char* kDailyRewardTitle = "time-daily-reward";

}  // namespace timer

/// The scene's clock and its list of cool-down timers.
class TimeControl final : public Component {
public:
    static inline Handle<TimeControl> m_Main;

    /// `updateJsons` rebuilds the texts of the database's JSON columns.
    explicit TimeControl(std::function<void()> updateJsons = {}) : m_UpdateJsons(std::move(updateJsons)) {}

    Task<> Async_UploadData();
    /// Whether an upload could be made now; it makes none.
    bool Time_UpdateDataBase() const;
    void HandleUploadData() {}

    float m_StartTime = 0;  ///< the game time of the first frame
    DateTime m_DateNow;     ///< the device's clock, read once a frame
    std::vector<Handle<TimeControlInstance>> m_TimeInstances;
    std::map<std::string, Handle<TimeControlInstance>> m_TimeList;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    std::function<void()> m_UpdateJsons;
};

/// Adds the clock with the timers of catalogue/timers.json. Call it before adding whatever reads a timer on its
/// first frame.
TimeControl& AddTimeControl(Object& scene, std::function<void()> updateJsons = {});

}  // namespace pelmora
