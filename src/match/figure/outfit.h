#pragma once

#include "match/figure/player_body.h"

namespace pelmora {

/// Who a figure is and what he wears, as numbers in the catalogue's lists. Accessory 0 is none.
struct Outfit {
    int kit = 0;
    int footballer = 0;
    /// His place in the squad; 0 is the goalkeeper.
    int slot = 0;
    int glove = 0, shoe = 0, arm = 0, wrist = 0;
};

/// Builds the kit's body under `parent` and dresses it, for the match and the menu alike.
PlayerBody& CreateFigure(const Outfit& outfit, Object& parent);

}  // namespace pelmora
