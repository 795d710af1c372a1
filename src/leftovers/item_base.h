#pragma once

#include <string>
#include <vector>

#include "data/prelude.h"
#include "engine/render/picture.h"

namespace pelmora {

/// An item with powers that can be upgraded; each list has one entry for each power.
struct ItemBase {
    std::string m_TitleFarsi = "none", m_TitleEnglish = "none";
    int m_PriceInCoin = 1000, m_PriceInGem = 1000;
    Picture m_Icon;
    bool m_Unlocked = false, m_UnlockedAtStart = false, m_TempUnlocked = false;
    std::string m_ItemID = "Item1";
    std::vector<float> m_PowerMinAmount, m_AddPowerAmount;
    std::vector<int> m_PowerLevels;
    std::vector<bool> m_HavePowers;
    float m_CoolDownTime = 1;
    int m_ItemLevel = 0;
};

}  // namespace pelmora
