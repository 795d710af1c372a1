/*
 * Decides whether a player's card is acceptable and picks out what pairing needs. OfGame counts
 * the items in the game's assets, and ReadCard holds the card's numbers against those counts. The
 * helpers report a bad field through Fail, and ReadCard turns the resulting DataError into a
 * reason, so the caller gets either a card or a reason.
 */
#include "game/card.h"

#include <fmt/core.h>

#include "data/game_types.h"
#include "engine/core/data_file.h"
#include "engine/core/parse.h"
#include "engine/text/unicode.h"

namespace pelmora::server {
namespace {

using engine::DataNode;

// A missing or empty id reads as 0, which means none; "12" gives 12, while "-3" and text that is
// no number are refused.
int ReadId(const DataNode& card, std::string_view field) {
    const std::string text = card.TextOr(field, "");
    const std::optional<int> id = text.empty() ? 0 : engine::ParseInt(text);
    if (!id || *id < 0) card[field].Fail("expected an id");
    return *id;
}

// The length is counted in decoded characters and not in bytes, so a letter that takes two bytes
// in UTF-8 counts once.
std::string ReadText(const DataNode& card, std::string_view field, std::size_t longest) {
    const std::string text = card.TextOr(field, "");
    if (engine::DecodeUtf8(text).size() > longest) card[field].Fail("longer than the game lets a player write");
    return text;
}

// Items are numbered from 0, so a count of 20 admits 0 to 19.
void CheckItem(const DataNode& number, int count, int least = 0) {
    if (number.Int() < least || number.Int() >= count) number.Fail("not in the catalogue");
}

void CheckCatalogue(const DataNode& card, const Catalogue& catalogue) {
    for (const DataNode& player : card["Pl"].Items(kSquadSize)) CheckItem(player, catalogue.players);
    CheckItem(card["Ki"], catalogue.kits);
    CheckItem(card["Ba"], catalogue.balls);
    CheckItem(card["Fi"], catalogue.stadiums);
    // The lower bound is not 0 here, as the number may also stand for a drawn avatar.
    CheckItem(card["Av"], catalogue.stockPictures, kDrawnAvatar);
    static_cast<void>(card["Lv"].Int());
    // A phone on which no avatar was ever drawn may send no parts.
    if (!card.Has("Avp") || card["Avp"].Items().empty()) return;
    // Parts and layers are matched by position, so there must be no more parts than the catalogue
    // has layers.
    const std::vector<DataNode> parts = card["Avp"].Items(catalogue.avatarParts.size());
    for (std::size_t layer = 0; layer < parts.size(); ++layer) CheckItem(parts[layer], catalogue.avatarParts[layer]);
}

int CountOf(std::string_view list) {
    return static_cast<int>(DataNode::LoadAsset(fmt::format("catalogue/{}.json", list)).Items().size());
}

}  // namespace

Catalogue Catalogue::OfGame() {
    Catalogue catalogue{.players = CountOf("players"),
                        .kits = CountOf("kits"),
                        .balls = CountOf("balls"),
                        .stadiums = CountOf("stadiums"),
                        .stockPictures = CountOf("stock_pictures")};
    for (const DataNode& layer : DataNode::LoadAsset("catalogue/avatar_parts.json").Items(kAvatarLayers)) {
        catalogue.avatarParts.push_back(static_cast<int>(layer["m_Parts"].Items().size()));
    }
    return catalogue;
}

CardOrReason ReadCard(std::string_view json, const Catalogue& catalogue) {
    try {
        const auto fields = DataNode::Parse(json, "card");
        Card card;
        card.json = json;
        card.name = ReadText(fields, "Nm", kLongestPlayerName);
        // These two are checked for length but not kept apart; the opponent gets them within the
        // card's json.
        ReadText(fields, "Em", kLongestEmail);
        ReadText(fields, "CN", kLongestClanName);
        CheckCatalogue(fields, catalogue);
        card.playerId = ReadId(fields, "ID");
        card.clanId = ReadId(fields, "CID");
        card.leaderId = ReadId(fields, "CLID");
        card.opponentClanId = ReadId(fields, "COpp");
        return {std::move(card), {}};
    } catch (const engine::DataError& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace pelmora::server
