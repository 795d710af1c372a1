#pragma once

#include <vector>

#include "data/prelude.h"
#include "engine/canvas/image.h"

namespace pelmora {

/// Shows one of several pages and greys the buttons of the others.
class UITabControl final : public Component {
public:
    std::vector<Handle<Object>> m_Tabs;
    std::vector<Handle<Image>> m_TabButtons;
    int m_CurrentTab = 0;

    void SelectTab(int num);

private:
    void OnFirstFrame() override { SelectTab(m_CurrentTab); }
};

}  // namespace pelmora
