#pragma once

#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace engine {

/// The surface the game is shown on, whether or not there is a window.
struct Display {
    Vec2 size{1600, 900};
    int refreshRate = 60;
};

/// In pixels.
inline Vec2 ScreenSize() {
    return Shared<Display>().size;
}

}  // namespace engine
