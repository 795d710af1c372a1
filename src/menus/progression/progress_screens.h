#pragma once

#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {

/// A frame of two progress tabs, whose buttons can carry a count.
class PlayerProgressUI final : public Component {
public:
    Handle<UITabControl> m_CurrentTabControl;

    void UpdateTabAlertsProgress();
    void BtnClose() { UISystem::RemoveUI(Owner()); }

private:
    void OnFirstFrame() override { UpdateTabAlertsProgress(); }
};

class ProgressLevelsUI final : public Component {
public:
    void BtnClose() { UISystem::RemoveUI(Owner()); }
};

}  // namespace pelmora
