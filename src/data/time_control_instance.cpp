/*
 * Runs one cool-down timer whose start is stored as text under its title, so time spent outside
 * the game counts too. Each frame compares that start with the clock's time; a finished timer
 * either raises its event and restarts, or stays ended until Reset(). A TimeControl must exist,
 * because Now() reads through its handle.
 */
#include "data/time_control_instance.h"

#include <algorithm>

#include "data/time_control.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace pelmora {
namespace {

/// A timer that was never started counts as started this long ago, so a new player finds it ready.
constexpr TimeSpan kAgeOfUnstarted = TimeSpan::FromDays(10);
constexpr float kSecondsBeforeFirstCheck = 1;

DateTime Now() {
    return TimeControl::m_Main->m_DateNow;
}

}  // namespace

void TimeControlInstance::Reset() {
    m_ReachedEnd = false;
    m_StartTime = Now();
    m_DeltaTime = {};
    Save();
}

void TimeControlInstance::Save() const {
    Preferences& store = Shared<Preferences>();
    store.SetText(m_Title, m_StartTime.ToText());
    store.Commit();
}

TimeSpan TimeControlInstance::Period() const {
    // The units are not added up: 2 hours with 30 minutes set gives 2 hours.
    if (m_HoursCount > 0) return TimeSpan::FromHours(m_HoursCount);
    if (m_DaysCount > 0) return TimeSpan::FromDays(m_DaysCount);
    return TimeSpan::FromMinutes(std::max(m_MinutesCount, 0.f));
}

TimeSpan TimeControlInstance::TimeLeft() const {
    // A 5-minute timer started 7 minutes ago would give minus 2, so the result is held at zero.
    return m_ReachedEnd ? TimeSpan() : std::max(m_StartTime + Period() - Now(), TimeSpan());
}

void TimeControlInstance::OnFirstFrame() {
    const DateTime unstarted = Shared<Device>().Now() - kAgeOfUnstarted;
    m_TimeString = Shared<Preferences>().GetText(m_Title, unstarted.ToText());
    const auto stored = DateTime::Parse(m_TimeString);
    if (!stored) Log("The timer {} holds no date and counts as never started", m_Title);
    m_StartTime = stored.value_or(unstarted);
    // Stores a substituted start as well, so the next run finds a valid date.
    Save();
    m_DelayTime = GameTime();
}

void TimeControlInstance::OnFrame() {
    if (GameTime() - m_DelayTime <= kSecondsBeforeFirstCheck) return;
    m_DeltaTime = Now() - m_StartTime;
    if (m_DeltaTime <= Period()) return;
    if (m_AutoReset) {
        // Handlers run before the restart and still see the old start time. Three periods missed
        // while away raise the event once, because Reset() counts from now.
        OnTimeReached.Raise();
        Reset();
    } else {
        m_ReachedEnd = true;
    }
}

}  // namespace pelmora
