/*
 * Declares the call that registers the clan screens as templates.
 */
#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

void AddClanTemplates(Templates& screens);

}  // namespace pelmora
