#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "driver/driver.h"

namespace pelmora::test {

/// For a game on a device without a network.
Driver::Options OfflineOptions(const std::string& dataFolder, std::uint64_t seed = 1, int framesPerSecond = 60);

/// Loads the match scene as the records stand, without passing through the menu.
void EnterMatchScene(Driver& driver);

enum class PlayStyle {
    /// Random touches, pauses and powers.
    Erratic,
    Still,
    Scripted,
};

struct MatchOutcome {
    /// The player's goals and the computer's.
    std::array<int, 2> score{};
    /// Differs if anybody stood elsewhere in any frame.
    std::uint64_t fingerprint = 0;
    /// The longest that the ball lay free and still during play, in seconds.
    float longestLull = 0;
    /// Empty if the match ended and nothing ever left the pitch.
    std::string problem;
};

/// Plays a whole offline match in a game of its own. The seed also chooses the stadium, the weather, the ball, the
/// opponents and the frame rate.
MatchOutcome PlaySeededMatch(std::uint64_t seed, PlayStyle style);

}  // namespace pelmora::test
