#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace pelmora {

using namespace engine;

}  // namespace pelmora
