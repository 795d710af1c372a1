#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/canvas/button.h"
#include "engine/core/random.h"
#include "journeys/monkey/trail.h"

namespace pelmora::test {

template <class List>
const auto& AnyOf(const List& list, Random& random) {
    return std::data(list)[random.Int(0, static_cast<int>(std::size(list)))];
}

/// What the monkey does to the screen and the keyboard. Each gesture runs just the frames that it needs.
class Hands {
public:
    /// `driver` holds whichever run of the game is the current one.
    Hands(const std::unique_ptr<Driver>& driver, Random& random, Trail& trail)
        : m_Driver(driver), m_Random(random), m_Trail(trail) {}

    /// False when no button can be reached.
    bool Tap();
    void DoubleTap();
    void TapWithTwoFingers();
    void TapAnywhere();
    void Drag();
    /// Lands, moves or lifts a finger that stays down through the other gestures.
    void Rest();
    void TurnWheel();
    void PressKey(Key key);
    void HoldOrReleaseKey();
    /// Types into every field that is shown, mostly what it asks for.
    void FillForm();

    /// Makes the latest button the last choice for a long while.
    void Regret();
    std::size_t ButtonsPressed() const { return m_Presses.size(); }

    /// Unlike the driver's frames, these hardly wait for a reply.
    void Frame(float seconds = 1.f / 60) const;

private:
    struct Target {
        Button* button;
        std::string name;
        float staleness;
    };

    /// A point on one of the reachable buttons that were pressed least.
    std::optional<Vec2> Aim();
    std::vector<Target> Targets();
    Vec2 AnyPoint();
    void Point(Vec2 point, bool down, int finger = 0) const;
    void TapAt(Vec2 point) const;

    const std::unique_ptr<Driver>& m_Driver;
    Random& m_Random;
    Trail& m_Trail;
    /// By screen and button, and by screen and handler, so that a long list does not outweigh the rest of its screen.
    std::map<std::string, int> m_Presses, m_HandlerPresses;
    std::string m_Latest;
};

}  // namespace pelmora::test
