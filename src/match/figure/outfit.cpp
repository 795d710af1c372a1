/*
 * Turns an Outfit into a dressed PlayerBody. CreateFigure looks up the footballer and the kits,
 * spawns the body template that the side's kit names, and replaces pictures and colours on its
 * renderers. Shoes and a goalkeeper's gloves keep the template's pictures when the outfit has
 * none, while missing bands are hidden.
 */
#include "match/figure/outfit.h"

#include "data/contents.h"
#include "engine/scene/templates.h"

namespace pelmora {

namespace {

constexpr int kKeeperSlot = 0;
/// Which of a kit's pictures each of PlayerBody::m_KitParts shows.
constexpr std::array kKitPictureOfPart{0, 0, 1, 2, 3, 4, 3, 4};
/// Far enough apart that side-mates neither breathe nor jump in step.
constexpr float kLoopOffsetPerSlot = 0.29f, kLoopOffsetPerFootballer = 0.07f;

const Picture& AccessoryPicture(int accessory, std::size_t picture = 0) {
    return Shared<Contents>().m_Accessories.at(accessory).m_Sprites.at(picture);
}

// Accessory 0 leaves the old picture in place, so the bands also need Show to disappear.
void Wear(const PlayerBody::Pair& renderers, int accessory) {
    if (accessory < 1) return;
    for (const auto& renderer : renderers) renderer->picture = AccessoryPicture(accessory);
}

void Show(const PlayerBody::Pair& renderers, bool shown) {
    for (const auto& renderer : renderers) renderer->SetActive(shown);
}

}  // namespace

PlayerBody& CreateFigure(const Outfit& outfit, Object& parent) {
    const Contents& contents = Shared<Contents>();
    const item::Player& footballer = contents.m_Players.at(outfit.footballer);
    const item::Kit& sideKit = contents.m_Kits.at(outfit.kit);
    const bool isKeeper = outfit.slot == kKeeperSlot;
    // The goalkeeper differs in pictures alone: his body still comes from his side's kit.
    const item::Kit& wornKit = isKeeper ? contents.m_GKKits.at(0) : sideKit;

    PlayerBody& body = *Handle(Spawn(sideKit.m_BodyBasePrafab, parent).Get<PlayerBody>());
    body.m_HeadSprite->picture = footballer.m_HeadSprite;
    body.SetSkinColor(footballer.m_SkinColor);
    for (std::size_t part = 0; part < body.m_KitParts.size(); ++part) {
        body.m_KitParts[part]->picture = wornKit.m_KitPartSprites[kKitPictureOfPart[part]];
    }

    Show(body.m_Gloves, isKeeper);
    // The far hand comes first in the pair and shows its palm, so it takes picture 1 and the near
    // hand picture 0.
    if (isKeeper && outfit.glove > 0) {
        body.m_Gloves[0]->picture = AccessoryPicture(outfit.glove, 1);
        body.m_Gloves[1]->picture = AccessoryPicture(outfit.glove, 0);
    }
    Wear(body.m_Shoes, outfit.shoe);
    Wear(body.m_Wrests, outfit.wrist);
    Show(body.m_Wrests, outfit.wrist > 0);
    Wear(body.m_Arms, outfit.arm);
    Show(body.m_Arms, outfit.arm > 0);

    // Slot 2 with footballer 10 gives 0.58 + 0.7 = 1.28, and the fraction 0.28 is kept.
    body.m_Animator->m_LoopOffset =
        glm::fract(outfit.slot * kLoopOffsetPerSlot + outfit.footballer * kLoopOffsetPerFootballer);
    body.m_Animator->Reset();
    return body;
}

}  // namespace pelmora
