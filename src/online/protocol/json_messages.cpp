/*
 * Turns the protocol's structs into JSON text and back. Writers end in Written, and readers run
 * inside ReadOrLog, which makes a log line and an empty optional of a DataError. A player card is
 * read in two steps: first its fields, then a check of its numbers against the catalogue in
 * Contents. OfPlayer gathers this phone's own card from three shared stores.
 */
#include <nlohmann/json.hpp>

#include "data/data_storage.h"
#include "data/rozede_player_data.h"
#include "engine/core/data_file.h"
#include "online/protocol/messages.h"
#include "online/protocol/player_data_message.h"

namespace pelmora {
namespace {

// Gives one compact line and leaves letters beyond ASCII unescaped. Bytes that are not valid UTF-8
// are replaced, where dump would otherwise throw, so a damaged name cannot stop a message from
// being written.
std::string Written(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Parsing and reading both happen inside the try, so broken JSON and a bad field end the same way.
// Only DataError is caught; any other exception passes through to the caller. The optional holds
// whatever type the given reader returns.
template <class Read>
auto ReadOrLog(std::string_view json, const char* source, Read read) {
    using Result = std::optional<std::invoke_result_t<Read, DataNode>>;
    try {
        return Result(read(DataNode::Parse(json, source)));
    } catch (const DataError& error) {
        LogError("Ignored: {}", error.what());
        return Result();
    }
}

template <class Numbers>
Numbers ReadNumbers(const DataNode& list) {
    Numbers numbers{};
    // Items is told the size of the array, because transform writes one number per item and does
    // not look for the array's end.
    std::ranges::transform(list.Items(numbers.size()), numbers.begin(), &DataNode::Int);
    return numbers;
}

// Fields read with TextOr may be absent and then become empty texts. PLv is left empty without a
// look at the JSON.
PlayerDataMessage ReadCard(const DataNode& json) {
    PlayerDataMessage card{
        .Nm = json["Nm"].Text(),
        .Em = json.TextOr("Em", ""),
        .ID = json.TextOr("ID", ""),
        .Lv = json["Lv"].Int(),
        .Pl = ReadNumbers<SquadNumbers>(json["Pl"]),
        .PLv = {},
        .Ki = json["Ki"].Int(),
        .Ba = json["Ba"].Int(),
        .Fi = json["Fi"].Int(),
        .Av = json["Av"].Int(),
        .Avp = {},
        .CN = json.TextOr("CN", ""),
        .CID = json.TextOr("CID", ""),
        .CLID = json.TextOr("CLID", ""),
        .COpp = json.TextOr("COpp", ""),
    };
    // A phone on which no avatar was ever drawn may send no parts.
    if (json.Has("Avp") && !json["Avp"].Items().empty()) card.Avp = ReadNumbers<AvatarPartNumbers>(json["Avp"]);

    const Contents& contents = Shared<Contents>();
    // Fails on the field's own node, and one unknown number is enough to reject the whole card.
    const auto require = [&](bool known, std::string_view field) {
        if (!known) json[field].Fail("not in the catalogue");
    };
    require(AllInList(card.Pl, contents.m_Players), "Pl");
    require(InList(card.Ki, contents.m_Kits), "Ki");
    require(InList(card.Ba, contents.m_Balls), "Ba");
    require(InList(card.Fi, contents.m_Stadiums), "Fi");
    require(contents.IsPictureNumber(card.Av), "Av");
    // A card without avatar parts keeps Avp at all zeros, and these must pass as well.
    require(contents.IsAvatar(card.Avp), "Avp");
    return card;
}

}  // namespace

std::string ServerMessage::ToJson() const {
    return Written({{"t", t}, {"d", d}});
}

std::optional<ServerMessage> ServerMessage::FromJson(std::string_view json) {
    return ReadOrLog(json, "server message", [](const DataNode& fields) {
        // The type must be there, while absent data reads as an empty text.
        return ServerMessage{fields["t"].Text(), fields.TextOr("d", "")};
    });
}

std::optional<GameMessage> GameMessage::FromJson(std::string_view json) {
    return ReadOrLog(json, "game message", [](const DataNode& fields) {
        // Both fields may be absent, so "{}" is a readable game message with two empty texts.
        return GameMessage{fields.TextOr("title", ""), fields.TextOr("data", "")};
    });
}

PlayerDataMessage PlayerDataMessage::OfPlayer() {
    const PlayerData& player = Shared<PlayerData>();
    const DataStorage& data = Shared<DataStorage>();
    // Without a group the four clan fields go out empty, the same as ReadCard makes of absent
    // ones. The member list is indexed only when there is a group, and its first entry goes out as
    // the leader. COpp needs a running fight as well.
    const RozedePlayerData& clan = Shared<RozedePlayerData>();
    return {
        .Nm = player.m_PlayerName,
        .Em = player.m_PlayerEmail,
        .ID = std::to_string(player.m_UserID),
        .Lv = player.m_PlayerLevel,
        .Pl = data.m_PlayersNumber,
        .PLv = {},
        .Ki = data.m_KitNumber,
        .Ba = data.m_BallNumber,
        .Fi = data.m_FieldNumber,
        .Av = player.m_PlayerImageNum,
        .Avp = player.m_PlayerAvatarParts,
        .CN = clan.m_HasGroup ? clan.m_GroupName : "",
        .CID = clan.m_HasGroup ? clan.m_GroupID : "",
        .CLID = clan.m_HasGroup ? clan.m_MembersIds[0] : "",
        .COpp = clan.m_HasGroup && clan.m_InFight ? clan.m_OppGroupID : "",
    };
}

std::string PlayerDataMessage::ToJson() const {
    // clang-format off
    return Written({{"Nm", Nm}, {"Em", Em}, {"ID", ID}, {"Lv", Lv}, {"Pl", Pl}, {"PLv", PLv},
                    {"Ki", Ki}, {"Ba", Ba}, {"Fi", Fi}, {"Av", Av}, {"Avp", Avp},
                    {"CN", CN}, {"CID", CID}, {"CLID", CLID}, {"COpp", COpp}});
    // clang-format on
}

std::optional<PlayerDataMessage> PlayerDataMessage::FromJson(std::string_view json) {
    return ReadOrLog(json, "player card", ReadCard);
}

}  // namespace pelmora
