#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "data/prelude.h"
#include "engine/render/picture.h"

namespace pelmora {

/// What every catalogue item has. Only its ownership and its level change while the game runs.
struct ScriptableObjBase {
    int m_ItemIndex = 0;         ///< the sort key in the squad screen's lists
    int m_ItemDefaultIndex = 0;  ///< its position in its catalogue list
    std::string m_TitleFarsi = "none";
    std::string m_TitleEnglish = "none";
    int m_PriceInCoin = 1000;  ///< 0 or less: sold for gems
    int m_PriceInGem = 1000;
    Picture m_Icon;
    bool m_Unlocked = false;
    bool m_UnlockedAtStart = false;
    bool m_TempUnlocked = false;
    std::string m_ItemID = "Item1";
    int m_ItemLevel = 0;

    bool Owned() const { return m_Unlocked || m_UnlockedAtStart; }
    bool SoldForGems() const { return m_PriceInCoin <= 0; }
};

namespace item {

struct Accessory : ScriptableObjBase {
    std::vector<Picture> m_Sprites;  ///< as worn: two for gloves, one for the others
    AccessoryType m_Type = AccessoryType::glove;
};

struct AvatarPart : ScriptableObjBase {
    int m_PartType = 0;
    Picture m_PartSprite;
};

struct Ball : ScriptableObjBase {
    TemplateName m_BallPrefab;
};

struct Kit : ScriptableObjBase {
    static constexpr int kPartCount = 5;

    TemplateName m_BodyBasePrafab;
    Picture m_ShirtIcon;          ///< the shirt itself; m_Icon is the crest or flag
    Color m_ShirtColor = kWhite;  ///< what the shirt looks like from afar
    std::string m_TeamName;
    std::vector<int> m_DefaultPlayers;  ///< a league side's three, as numbers in Contents::m_Players; else empty
    std::array<Picture, kPartCount> m_KitPartSprites;
};

/// How far apart two kits' shirts are in colour, from 0 for the same to about 1.7 for black and white.
inline float ShirtContrast(const Kit& one, const Kit& other) {
    const Color gap = one.m_ShirtColor - other.m_ShirtColor;
    return std::hypot(gap.r, gap.g, gap.b);
}

/// A footballer.
struct Player : ScriptableObjBase {
    static constexpr int kMaxLevel = 4;
    static constexpr int kNoTechnique = -1, kTechniqueCount = 4;

    static constexpr bool IsLevel(int level) { return level >= 0 && level <= kMaxLevel; }

    Color m_SkinColor = kWhite;
    Picture m_HeadSprite;
    std::array<float, 3> m_PowerBase{};  ///< each 0 to 1, before upgrades
    int m_TechniqueNum = kNoTechnique;
    std::string m_TechniqueTitle;
    std::string m_TechniqueTitleEnglish;
    std::string m_TeamName;
};

struct Power : ScriptableObjBase {
    int m_PowerNum = 0;  ///< its place in DataStorage::PowerCounts
};

struct Stadium : ScriptableObjBase {
    TemplateName m_FieldPrefab;
};

struct Weather : ScriptableObjBase {
    TemplateName m_Prefab;
};

}  // namespace item

struct AvatarPartList {
    std::string m_TitleFarsi, m_TitleEnglish;
    std::vector<item::AvatarPart> m_Parts;
};

}  // namespace pelmora
