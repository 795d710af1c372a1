#pragma once

#include <string>
#include <string_view>

#include "data/prelude.h"
#include "engine/render/picture.h"

namespace pelmora {

/// A stored name as a label shows it. The names that the game itself gives are in the current language.
std::string ShownName(std::string_view stored);

/// The other side's name and picture. The computer goes by its team's crest, since its portrait is a new player's.
std::string OpponentName();
const Picture& OpponentPicture();

}  // namespace pelmora
