#pragma once

#include "data/prelude.h"
#include "engine/scene/object.h"

namespace pelmora {

/// Registers every template of the game: the screens, and what is spawned in the world.
void AddAllTemplates();

void BuildSplashUI(Object& root);
/// Has the splash screen's largest pictures decoded while the window opens.
void ReadAheadSplash();

}  // namespace pelmora
