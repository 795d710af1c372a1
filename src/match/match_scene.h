#pragma once

#include "engine/scene/templates.h"
#include "match/soccer_game_control.h"

namespace pelmora {

/// Registers "Footballer" and the catalogue's fields and balls.
void AddMatchTemplates(Templates& templates);

/// Adds the match's own objects to a scene that has a screen manager. The match builds the rest on its first frame.
SoccerGameControl& BuildMatch(Object& root);

}  // namespace pelmora
