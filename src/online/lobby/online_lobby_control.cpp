/*
 * Takes a quick or a friend match from the first request to the loading of the match scene. A
 * quick search repeats its request until HandleFoundMatch stops the routine, or until the requests
 * run out and the computer becomes the opponent; a friend request is sent once. Leaving kIdle
 * blocks a second search until StopFinding restores it. Against a person the match starts when the
 * server names the sides, against the computer after a short pause.
 */
#include "online/lobby/online_lobby_control.h"

#include "engine/core/random.h"
#include "engine/text/unicode.h"
#include "menus/profile/avatar_system.h"
#include "online/client_control.h"
#include "online/lobby/opponent.h"
#include "online/screens/find_match_ui.h"
#include "ui/dialogs/messages.h"

namespace pelmora {
namespace {

// Seven requests with a second after each give the server about seven seconds. With the two
// seconds for which the computer is shown, an unanswered search loads its match after about nine.
constexpr int kRequests = 7;
constexpr float kBetweenRequests = 1, kComputerShownFor = 2;
constexpr Message kFriendNotFound{77, 48};
constexpr std::size_t kShortestId = 5;

constexpr int kComputerLevel = 4;
/// The computer's side is drawn from the first so many of each list.
constexpr int kComputerFootballers = 10, kComputerKits = 10, kComputerBalls = 4, kComputerStadiums = 4;

}  // namespace

void OnlineLobbyControl::OnCreate() {
    m_Main = this;
    // ClientControl must have been created before this component, since its handle is used at once
    // to register the handlers.
    ClientControl& client = *ClientControl::Current;
    client.Listen(NM_FoundMatch, {*this, &OnlineLobbyControl::HandleFoundMatch});
    client.Listen(NM_StartMatch, {*this, &OnlineLobbyControl::HandleStartMatch});
    client.Listen(NM_InviteFriend, {*this, &OnlineLobbyControl::HandleInvited});
    client.Listen(NM_FriendNotFound, {*this, [this](std::string_view) { HandleFriendNotFound(); }});
}

void OnlineLobbyControl::StartFindMatch() {
    if (m_State == kIdle) Run(Co_FindMatch());
}

Routine OnlineLobbyControl::Co_FindMatch() {
    m_FoundMatch = false;
    m_State = kWaitingToFindMatch;
    for (int request = 0; request < kRequests; ++request) {
        ClientControl::Current->SendToLobby(NM_FindMatch);
        co_await Seconds(kBetweenRequests);
    }
    m_FoundMatch = true;
    // Hanging up before the computer is introduced keeps a late pairing from replacing it, because
    // ClientControl drops what arrives after a hang-up. The close is allowed, so the player is not
    // told of a lost connection.
    ClientControl::Current->CloseConnection(true);
    Log("Starting AI Match");
    co_await Co_StartAIMatch();
}

Routine OnlineLobbyControl::Co_StartAIMatch() {
    m_State = kWaitingToStartGame;
    GenerateAIOpponent();
    ShowOpponentSquad();
    if (auto* screen = FindMatchUI::Open()) screen->FoundOpponent();
    // As side 0 the player gets his own stadium and the ball drawn for the computer.
    TakeSide(0);
    co_await Seconds(kComputerShownFor);

    m_State = kPlayingMatch;
    LoadOnlineMatch(GameModes::MultiplayerAI);
}

void OnlineLobbyControl::GenerateAIOpponent() {
    const auto& names = m_Contents.m_RandomPlayerNames;
    // The upper bound is a count and is itself not drawn: ten names give an index from 0 to 9. The
    // list must hold at least one name.
    m_OpponentData.m_PlayerName = names[RandomInt(0, static_cast<int>(names.size()))];
    m_OpponentData.m_IconNum = 0;
    m_OpponentData.m_PlayerAvatarSprite = m_Contents.m_PlayerAvatars[0];
    m_OpponentData.m_PlayerLevel = kComputerLevel;
    for (int& footballer : m_OpponentData.m_PlayersNum) footballer = RandomInt(0, kComputerFootballers);
    m_OpponentData.m_KitNum = RandomInt(0, kComputerKits);
    m_OpponentData.m_BallNum = RandomInt(0, kComputerBalls);
    m_OpponentData.m_FieldNum = RandomInt(0, kComputerStadiums);
}

void OnlineLobbyControl::UpdateOpponentAvatar() {
    m_OpponentData.m_PlayerAvatarSprite = AvatarSystem::m_Main->m_GeneratedAvatar;
}

bool OnlineLobbyControl::CanNameFriend(std::string_view text) {
    // Counts characters and not bytes. A Persian letter takes two bytes in UTF-8, so three of them
    // make six bytes and yet are too short here.
    return DecodeUtf8(text).size() >= kShortestId;
}

void OnlineLobbyControl::FindFriend(std::string_view friendName) {
    if (m_State != kIdle) return;
    ClientControl::Current->SendToLobby(NM_InviteFriend, friendName);
    m_State = kWaitForFriend;
}

void OnlineLobbyControl::AcceptInvite() {
    ClientControl::Current->SendToLobby(NM_AcceptInvite);
    m_State = kWaitingToStartGame;
}

void OnlineLobbyControl::StopFinding() {
    m_State = kIdle;
    // Ends Co_FindMatch or Co_StartAIMatch at the wait it is in, so neither goes on to load a
    // match.
    StopRoutines();
}

void OnlineLobbyControl::HandleFoundMatch(std::string_view data) {
    // Must come first: a search left running would go on to close the connection over which this
    // opponent was found, and bring in the computer.
    StopRoutines();
    m_FoundMatch = true;
    m_State = kWaitingToStartGame;
    const auto card = PlayerDataMessage::FromJson(data);
    if (!card) return;
    TakeOpponent(*card);
    if (auto* screen = FindMatchUI::Open()) screen->FoundOpponent();
}

void OnlineLobbyControl::HandleStartMatch(std::string_view data) {
    const std::optional<int> side = ReadSide(data);
    if (!side) return;
    TakeSide(*side);
    // Charged only once the side has been read, and saved before the scene changes: 120 coins
    // become 70. A match against the computer does not pass through here and costs nothing.
    m_DataStorage.Coin -= kEntryFee;
    m_DataStorage.SaveData();
    StartQuickMatch();
}

void OnlineLobbyControl::StartQuickMatch() {
    LoadOnlineMatch();
}

void OnlineLobbyControl::HandleInvited(std::string_view data) {
    if (auto* screen = FindMatchUI::Open()) screen->HandleInvited(data);
}

void OnlineLobbyControl::HandleFriendNotFound() {
    if (RequireInternet(NoticeLife::UntilClosed)) ShowNotice(kFriendNotFound);
    // Or a mistyped id would leave every button of the search screen dead.
    StopFinding();
}

}  // namespace pelmora
