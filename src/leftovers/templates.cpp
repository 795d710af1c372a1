#include "leftovers/templates.h"

#include "leftovers/corn_bar_panel.h"
#include "leftovers/probes.h"

namespace pelmora {

void AddLeftoverTemplates(Templates& screens) {
    screens.Add("CornBarPanel", BuildCornBarPanel);
    screens.Add("TestUI_A", BuildTestUI_A);
}

}  // namespace pelmora
