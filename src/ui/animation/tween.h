#pragma once

#include <functional>

#include "data/prelude.h"
#include "engine/scene/routine.h"

namespace pelmora {

/// Calls `apply` every frame with a progress that rises from 0 at `speed` a second, and last with exactly 1.
Routine Tween(float speed, std::function<void(float)> apply, float (*frameTime)() = DeltaTime);

}  // namespace pelmora
