#include "game/card.h"

#include "engine/core/data_file.h"
#include "engine/core/parse.h"

namespace pelmora::server {
namespace {

int ReadId(const engine::DataNode& card, std::string_view field) {
    const std::string text = card.TextOr(field, "");
    const std::optional<int> id = text.empty() ? 0 : engine::ParseInt(text);
    if (!id || *id < 0) card[field].Fail("expected an id");
    return *id;
}

}  // namespace

std::optional<Card> ReadCard(std::string_view json) {
    try {
        const auto fields = engine::DataNode::Parse(json, "card");
        Card card;
        card.json = json;
        card.name = fields["Nm"].Text();
        card.playerId = ReadId(fields, "ID");
        card.clanId = ReadId(fields, "CID");
        card.leaderId = ReadId(fields, "CLID");
        card.opponentClanId = ReadId(fields, "COpp");
        return card;
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

}  // namespace pelmora::server
