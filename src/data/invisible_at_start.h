#pragma once

#include "data/prelude.h"
#include "engine/render/drawable.h"

namespace pelmora {

/// Switches off its object's own drawing before it is first seen; the object and its children carry on.
class InvisibleAtStart final : public Component {
    void OnFirstFrame() override {
        if (auto* drawable = Owner().Get<Drawable>()) drawable->SetEnabled(false);
    }
};

}  // namespace pelmora
