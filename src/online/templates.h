/*
 * Declares the single call that registers the online screens' builders.
 */
#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

void AddOnlineTemplates(Templates& screens);

}  // namespace pelmora
