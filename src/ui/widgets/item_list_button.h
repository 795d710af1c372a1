#pragma once

#include <array>

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/callback.h"

namespace pelmora {

/// One entry of a list of things to choose from.
class ItemListButton final : public Component {
public:
    int m_ItemNum = 0, m_ItemNum2 = 0;
    bool m_IsSelected = false;
    Handle<Image> m_MainBody;
    Handle<Label> m_FarsiTitles;
    /// Normal and selected.
    std::array<Picture, 2> m_MainBodySprites;
    Callback<int, int> f_Clicked;

    void BtnClicked() { f_Clicked(m_ItemNum, m_ItemNum2); }

private:
    void OnLateFrame() override { m_MainBody->picture = m_MainBodySprites[m_IsSelected]; }
};

}  // namespace pelmora
