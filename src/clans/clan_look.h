#pragma once

#include <string_view>

#include "data/game_types.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// A clan's banner follows from its id, so it is the same on every phone.
Picture BannerOf(std::string_view clanId);

struct MemberRow {
    Widget row, shirt, name;
};

/// One of a clan's five places: a numbered shirt of that picture and a name. The first wears the leader's crown.
MemberRow AddMemberRow(Widget list, int slot, std::string_view shirt);

/// Writes a member's name, dots while it is not known, or that the place is free.
void ShowMember(Label& text, Image& shirt, std::string_view id, std::string_view name);

}  // namespace pelmora
