#pragma once

#include <array>
#include <string>

// The enumerations are stored and sent as their numbers.
namespace pelmora {

enum class GameModes {
    None = 0,
    Singleplayer = 1,
    Multiplayer = 2,
    MultiplayerAI = 3,  ///< an online search that fell back to a computer side
};

enum class MatchModes { None = 0, Friendly = 1, OfflineCup = 2, IranCup = 3, EnglishCup = 4, AsiaCup = 5, EuroCup = 6 };

enum class AccessoryType { glove = 0, shoe = 1, arm = 2, wrist = 3 };

/// Not the numbers by which a match and the power stock know the powers: those are in `power` below.
enum class PowerTypes { ExtraTime = 0, DoubleScore = 1, Freeze = 2, PowerShot = 3, Slow = 4 };

enum class GameStates { None = 0, MatchStart = 1, MatchEnd = 2, Match = 3, Goal = 4, HalfTime = 5 };

namespace power {

inline constexpr int kNone = -1, kClockBack = 0, kFreeze = 1, kDoubleGoals = 2;
inline constexpr int kCount = 3;

}  // namespace power

inline constexpr int kSquadSize = 3;
inline constexpr int kAvatarLayers = 10;
inline constexpr int kClanSize = 5;
/// The server tells nobody's presence, so no member is drawn as away.
inline constexpr std::array<bool, kClanSize> kEveryoneOnline{true, true, true, true, true};

/// The longest texts a player may write, in characters: a peer's card is held to them too.
inline constexpr std::size_t kLongestPlayerName = 24, kLongestEmail = 80, kLongestClanName = 24;

/// The picture number of a player who drew an avatar instead of choosing a stock picture.
inline constexpr int kDrawnAvatar = -1;

/// Numbers in Contents::m_Players: the goalkeeper, then the two field players.
using SquadNumbers = std::array<int, kSquadSize>;

/// The chosen part of each layer of Contents::m_AvatarPartList.
using AvatarPartNumbers = std::array<int, kAvatarLayers>;

/// The name under which an object template is registered.
using TemplateName = std::string;

}  // namespace pelmora
