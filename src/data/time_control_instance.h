#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/device/date_time.h"
#include "engine/scene/callback.h"

namespace pelmora {

/// One cool-down. It runs against the device's clock, and its start is saved under its title, so it runs on while
/// the game is closed. Needs a TimeControl in the scene.
class TimeControlInstance final : public Component {
public:
    /// Starts a new period now.
    void Reset();
    void Save() const;

    /// The first of hours, days and minutes that is above zero.
    TimeSpan Period() const;
    /// Never below zero, and right from the first frame on.
    TimeSpan TimeLeft() const;
    /// Unlike m_ReachedEnd, also right during a scene's first second.
    bool IsOver() const { return TimeLeft() == TimeSpan(); }

    std::string m_Title = "1";
    float m_DaysCount = 0, m_HoursCount = 0, m_MinutesCount = 0;
    bool m_ReachedEnd = false;  ///< stays set until Reset(); first checked a second into the scene
    bool m_AutoReset = false;   ///< raise OnTimeReached and start again, instead of setting m_ReachedEnd
    DateTime m_StartTime;
    TimeSpan m_DeltaTime;  ///< since m_StartTime
    Event<> OnTimeReached;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::string m_TimeString;
    float m_DelayTime = 0;
};

}  // namespace pelmora
