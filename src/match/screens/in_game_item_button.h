#pragma once

#include <vector>

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// The pictures of one button of an item bar.
class InGameItemButton final : public Component {
public:
    Handle<Image> m_BackImage, m_ItemIcon, m_CoolDownImage;
    /// The first is the normal back.
    std::vector<Picture> m_BackSprites;
    Handle<Label> m_ItemCost;
};

}  // namespace pelmora
