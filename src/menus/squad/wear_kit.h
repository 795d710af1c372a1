#pragma once

#include "menus/backdrop/squad_customize.h"

namespace pelmora {

/// Makes that kit the player's and shows his squad in it. The caller saves.
inline void WearKit(int kit) {
    auto& storage = Shared<DataStorage>();
    storage.m_KitNumber = kit;
    SquadCustomize::Own().ShowSide(kit, storage.m_PlayersNumber);
}

}  // namespace pelmora
