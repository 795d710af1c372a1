/*
 * Declares the function that registers the progression screens as templates.
 */
#pragma once

#include "data/prelude.h"
#include "engine/scene/templates.h"

namespace pelmora {

void AddRewardTemplates(Templates& screens);

}  // namespace pelmora
