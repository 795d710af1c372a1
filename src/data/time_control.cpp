/*
 * Reads the device's time once a frame for the scene's timers and creates those timers from the
 * catalogue. Their positions in m_TimeInstances follow the catalogue's order, so reordering it
 * changes what the constants in namespace timer refer to. The lookup by title is filled on the
 * first frame and is empty before that.
 */
#include "data/time_control.h"

#include <utility>

#include "data/data_storage.h"
#include "data/timer_catalogue.h"
#include "engine/device/device.h"
#include "engine/scene/object.h"

namespace pelmora {

Task<> TimeControl::Async_UploadData() {
    try {
        if (m_UpdateJsons) m_UpdateJsons();
    } catch (const std::exception& error) {
        // The error ends here, so a failed rebuild does not reach whoever awaits the task.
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
    // Read at creation as well, so that a timer asking for the time before the first OnFrame gets
    // a real date.
    m_DateNow = Shared<Device>().Now();
    Log("m_DateNow:  {}", m_DateNow.ToText());
}

void TimeControl::OnFirstFrame() {
    m_StartTime = GameTime();
    m_DateNow = Shared<Device>().Now();
    // Of two timers with the same title, emplace keeps the first.
    for (const auto& instance : m_TimeInstances) m_TimeList.emplace(instance->m_Title, instance);
}

void TimeControl::OnFrame() {
    m_DateNow = Shared<Device>().Now();
}

TimeControl& AddTimeControl(Object& scene, std::function<void()> updateJsons) {
    auto& clock = scene.AddChild("TimeControl").Add<TimeControl>(std::move(updateJsons));
    for (const TimerCatalogue::Timer& entry : Shared<TimerCatalogue>().timers) {
        auto& instance = clock.Owner().AddChild(entry.title).Add<TimeControlInstance>();
        instance.m_Title = entry.title;
        instance.m_DaysCount = entry.days;
        instance.m_HoursCount = entry.hours;
        instance.m_MinutesCount = entry.minutes;
        instance.m_AutoReset = entry.autoReset;
        clock.m_TimeInstances.emplace_back(instance);
    }
    return clock;
}

}  // namespace pelmora
