#pragma once

#include "ui/ui_system.h"

namespace pelmora {

/// Tells the player that he is out of a cup.
class CupEliminateUI final : public Component {
public:
    void BtnClose() { UISystem::RemoveUI(Owner()); }
};

void BuildCupEliminateUI(Object& root);

}  // namespace pelmora
