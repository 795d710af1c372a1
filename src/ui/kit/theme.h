#pragma once

#include "data/prelude.h"

namespace pelmora {

/// What a button or a title is for, which decides its colour.
enum class Style {
    Main,     ///< the one obvious next step of a screen
    Go,       ///< confirm, buy
    Danger,   ///< leave, delete
    Compete,  ///< competitions
    Clan,     ///< clans, powers
    Reward,   ///< rewards, accents
    Dark,     ///< everything of lesser rank
    Light,
};

enum class Surface {
    Window,      ///< a panel that stands on its own
    Well,        ///< sunk into a window: behind a list or a group
    Card,        ///< an entry of a list
    ChosenCard,  ///< the selected entry, or the player's own row
    Paper,       ///< light, for ink-coloured sentences
    Pill,        ///< behind a counter or a short status
};

namespace theme {

inline constexpr Color kInk = Color::Hex(0x17213f), kNight = Color::Hex(0x0b1230), kPanel = Color::Hex(0x24336e),
                       kPaper = Color::Hex(0xf4f1e6), kMuted = Color::Hex(0xb9c5f5), kGold = Color::Hex(0xffd23f),
                       kGreen = Color::Hex(0x7ee25a), kRed = Color::Hex(0xef3e4a), kBlue = Color::Hex(0x2b7bf3),
                       kPurple = Color::Hex(0x9a55e8), kTeal = Color::Hex(0x12a5a0);

/// A heading's English line, on most surfaces and on the main action's plate.
inline constexpr Color kOnDark = kWhite.WithAlpha(0.85f), kOnMain = Color::Hex(0x7a4200);

/// Between the screen's edge and what stands at it.
inline constexpr float kEdge = 28;
inline constexpr float kButtonHeight = 100;

}  // namespace theme

}  // namespace pelmora
