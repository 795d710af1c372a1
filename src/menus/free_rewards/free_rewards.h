#pragma once

#include <string>

#include "data/time_control.h"

namespace pelmora {

/// The scene's timer of that title (`timer::k...Title`).
TimeControlInstance& TimerTitled(const char* title);

/// What is left of a wait in hours and minutes, in the current language. A begun minute counts as a whole one.
/// Every countdown of hours and minutes is written by this.
std::string CountdownText(TimeSpan left);

/// A reward that may be had for a few videos in a row, and then again once its timer has run out.
class VideoCycle {
public:
    static VideoCycle FreeCoins();
    static VideoCycle FreePower();

    int Length() const { return m_Length; }
    /// Begins the next cycle if the wait is over. Ask it every frame while a button shows the answer.
    bool IsAvailable() const;
    std::string Countdown() const { return CountdownText(TimerTitled(m_Title).TimeLeft()); }
    /// The last video of a cycle starts the wait. The caller saves.
    void CountVideo() const;

private:
    VideoCycle(int& seen, int length, int position, const char* title)
        : m_Seen(seen), m_Length(length), m_Position(position), m_Title(title) {}

    int& m_Seen;
    int m_Length, m_Position;
    const char* m_Title;
};

inline constexpr int kFreeCoinAmount = 50;

/// Pays for one free-coin video: counts it, saves and shows the pop-up.
void GrantFreeCoins();

}  // namespace pelmora
