#pragma once

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// One row of a footballer's strengths.
class PlayerPowersBar final : public Component {
public:
    Handle<Image> m_Bar;
    /// Behind the bar: the value at the next level.
    Handle<Image> m_SecondBar;
    Handle<Label> m_LabelText, m_CountText;
};

}  // namespace pelmora
