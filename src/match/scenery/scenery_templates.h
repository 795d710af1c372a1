#pragma once

#include "data/prelude.h"
#include "engine/render/trail.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// Registers the weathers ("Weather/<id>", placed on the centre spot), the effects ("Effect/pass", "shot", "catch",
/// "goal", "technique", "dust"), "Ice" and "IceBreak". An effect plays once when it is spawned, and whoever spawns it
/// removes it. "Effect/dust" belongs under the sliding footballer and leaves its clouds behind.
void AddSceneryTemplates(Templates& templates);

/// The trail of a kicked ball, as a child of the part that rises with it but does not spin.
Trail& AddBallTrail(Object& ball);

}  // namespace pelmora
