#pragma once

#include <array>
#include <string>

#include "data/items.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// Something for each side, or for the left and the right of a scoreboard.
template <class T>
using PerSide = std::array<Handle<T>, 2>;

/// The avatar of whoever plays that side.
const Picture& AvatarOf(int side);
/// His name, ready to be shown; in the Asia cup the other side goes by its nation's.
std::string NameOf(int side);
/// The nation that plays that side in the Asia cup; null for the player's side and in any other match.
const item::Kit* AsiaCupRival(int side);
int ScoreOf(int side);

inline Style StyleOf(int side) {
    return side == 0 ? Style::Danger : Style::Compete;
}

/// A plate that is not a button.
Widget Tile(Widget parent, Style style);

struct SideCardParts {
    Widget card, picture, name;
};

/// A portrait and a name on the side's colour.
SideCardParts SideCard(Widget parent, int side, float portraitSide);

}  // namespace pelmora
