#pragma once

#include "app/game.h"
#include "engine/scene/frame_pacer.h"

namespace pelmora {

/// One frame of the game in its window: the wait, the input, the game and the picture.
void RunWindowFrame(Game& game, FramePacer& pacer);

}  // namespace pelmora
