/*
 * Turns stored names and pictures into what a label or image shows. The opponent's name and
 * picture both depend on ComputersKit, so they agree on whether the opponent is openly the
 * computer. If it is not, the stored name goes through ShownName and the stored avatar is used.
 */
#include "ui/localization/people.h"

#include "data/contents.h"
#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "engine/text/unicode.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr std::string_view kNewPlayerName = "Player", kComputerName = "Computer";

/// The kit of an opponent that is openly the computer; null for a person and for one who passes for a person.
const item::Kit* ComputersKit() {
    const OpponentData& opponent = Shared<OpponentData>();
    const auto& kits = Shared<Contents>().m_Kits;
    // The range check must come before the indexing below, since it is what keeps m_KitNum inside
    // the list.
    if (Shared<GameplayData>().m_GameMode != GameModes::Singleplayer || !InList(opponent.m_KitNum, kits))
        return nullptr;
    const item::Kit& kit = kits[opponent.m_KitNum];
    const std::string& name = opponent.m_PlayerName;
    return name == kComputerName || name == kit.m_TitleEnglish || name == kit.m_TeamName ? &kit : nullptr;
}

}  // namespace

std::string ShownName(std::string_view stored) {
    if (stored == kNewPlayerName) return Localize("name.player");
    if (stored == kComputerName) return Localize("name.computer");
    // Shaped only for display, so callers must pass the stored form and not a name that was shaped
    // before.
    return ShapeRightToLeft(stored);
}

std::string OpponentName() {
    const std::string& name = Shared<OpponentData>().m_PlayerName;
    const item::Kit* kit = ComputersKit();
    // The bare "Computer" goes to ShownName, which translates it, while a kit or team name gives
    // way to the kit's title in the current language.
    return kit && name != kComputerName ? TitleOf(*kit) : ShownName(name);
}

const Picture& OpponentPicture() {
    const item::Kit* kit = ComputersKit();
    return kit ? kit->m_Icon : Shared<OpponentData>().m_PlayerAvatarSprite;
}

}  // namespace pelmora
