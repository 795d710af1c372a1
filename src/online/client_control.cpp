/*
 * Runs the connection to the game server and passes on what arrives. OnFrame collects socket
 * events in m_Events and handles them one by one; a text frame goes through HandleMessage either
 * to the network side, where it is acted on or raised to the listeners of its code, or to the
 * running match. DiconnectCause decides whether a close is reported to the player, and m_HungUp
 * stops everything but errors and closes from being handled once this phone has closed the socket.
 */
#include "online/client_control.h"

#include "data/settings.h"
#include "data/store_links.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/text/unicode.h"
#include "online/lobby/online_lobby_control.h"
#include "online/lobby/rozede_lobby.h"
#include "online/match_control.h"
#include "online/protocol/frame_refusals.h"
#include "online/protocol/payload.h"
#include "online/protocol/player_data_message.h"
#include "online/screens/find_match_ui.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr const char* kLocalServerUrl = "ws://localhost:8083";
constexpr Message kOutOfDate{11, 27};

// The three codes named here are acted on without reading a payload, so a bare frame will do for
// them. A frame of another code without a payload is refused in HandleMessage, so the other
// handlers can count on having one.
bool NeedsPayload(MessageCodes::Code code) {
    return code != MessageCodes::NM_ConnectionLost && code != MessageCodes::NM_OtherDisconnected &&
           code != MessageCodes::NM_FriendNotFound;
}

void ReturnToHub() {
    UISystem::RemoveUI(FindMatchUI::kName);
    UISystem::RemoveUI("RozedeFightMainUI");
    if (RozedeLobby::m_Main) RozedeLobby::m_Main->StopClanSearch();
    // A search left running would start a match against the computer behind the hub.
    if (OnlineLobbyControl::m_Main) OnlineLobbyControl::m_Main->StopFinding();
    // The hub may already lie beneath the screens just removed, and must not be opened twice.
    if (!UISystem::FindOpenUIByName("MainMenuUI")) UISystem::ShowUI("MainMenuUI");
}

}  // namespace

void ShowConnectionLost() {
    const std::string stored = InDisplayOrder("!ﺪﯿﻨﮐ ﻞﺻو ار دﻮﺧ ﺖﻧﺮﺘﻨﯾا ﺎﻔﻄﻟ");
    UISystem::ShowMessage("UIMessage_A", UIMessage_A::kNotice,
                          IsPersian() ? stored : Localize("online.connection-lost"), nullptr);
}

void ClientControl::OnFirstFrame() {
    if (m_AutoConnect) StartConnection();
}

void ClientControl::StartConnection() {
    // Both tests are needed: m_IsConnected falls only when the Close event is handled, so it can
    // still be true for a moment over a socket that is no longer open.
    if (m_IsConnected && IsOpen()) return;
    // What is left of the last connection goes before the new socket exists. An old Close still in
    // the queue would be taken for the new connection's, and an m_HungUp left true would make
    // HandleEvent drop the new Open.
    m_IsConnected = m_HungUp = false;
    m_Events.clear();
    Shared<FrameRefusals>().Forget();
    websocket = std::make_unique<WebSocketClient>(m_LocalServer ? kLocalServerUrl : Shared<Settings>().gameServerUrl);
    websocket->Connect();
}

// An attempt that is still connecting is given up too, or it would open behind the back of a player who has left.
void ClientControl::CloseConnection(bool allowed) {
    if (!IsOpen() && !(websocket && websocket->State() == WebSocketState::Connecting)) return;
    // Set before the socket closes, because HandleClose reads it when the Close event comes round.
    // With `allowed` false the cause keeps its value, so a close that was already expected stays
    // so.
    if (allowed) DiconnectCause = kExpected;
    m_HungUp = true;
    websocket->Close();
}

void ClientControl::SendMessage1(std::string text) {
    // A match sends a frame or two with every picture.
    if (text.starts_with(MSG_Game)) {
        LogFrame("Sent Message! ({}) ", text);
    } else {
        Log("Sent Message! ({}) ", text);
    }
    // Gives the text away, so the logging has to come first.
    if (websocket) websocket->Send(std::move(text));
}

void ClientControl::SendMessage2(std::span<const std::uint8_t> bytes) {
    if (websocket) websocket->SendBinary(bytes);
}

void ClientControl::SendToLobby(Code code) {
    SendMessage1(fmt::format("{}*{}", MSG_Network, code));
}

// The form is channel, star, code, percent sign, payload. Inviting the friend 12345 sends a text
// that ends in %12345.
void ClientControl::SendToLobby(Code code, std::string_view payload) {
    SendMessage1(fmt::format("{}*{}%{}", MSG_Network, code, payload));
}

// HandleNetworkMessages takes NM_AppVersion, NM_ConnectionLost and NM_OtherDisconnected before it
// looks for listeners, so a handler registered for one of these is not reached.
void ClientControl::Listen(Code code, Callback<std::string_view> handler) {
    m_Listeners[code].Subscribe(std::move(handler));
}

void ClientControl::OnFrame() {
    if (!websocket) return;
    // Events are fetched even while a scene loads; they then wait in m_Events in the order of
    // their arrival.
    std::ranges::move(websocket->TakeEvents(), std::back_inserter(m_Events));
    // What follows the frame that starts a match, such as the opponent's leaving, waits until that match is there.
    while (!m_Events.empty() && !Shared<Scene>().IsLoading()) {
        // The event leaves the queue before it is handled, since its handler may run code that
        // clears m_Events or starts loading a scene. The loop's condition sees either before the
        // next event is touched.
        const WebSocketEvent event = std::move(m_Events.front());
        m_Events.pop_front();
        HandleEvent(event);
    }
}

void ClientControl::HandleEvent(const WebSocketEvent& event) {
    using enum WebSocketEvent::Kind;
    if (event.kind == Error) LogError("Error! {}", event.text);
    // Comes before the test of m_HungUp, because m_IsConnected has to fall after a hang-up too.
    if (event.kind == Close) HandleClose();
    // A pairing that was already on its way must not charge a player who has hung up for a match against nobody.
    if (m_HungUp) return;
    if (event.kind == Open) HandleOpen();
    if (event.kind == Message) HandleMessage(event.text);
}

void ClientControl::HandleOpen() {
    // Each connection that opens starts as one whose loss is reported. CloseConnection(true) and
    // the notice that the opponent has left are what change it.
    DiconnectCause = kUnexpected;
    Log("Connection open!");
    SendMessage1(fmt::format("{}*{}%{}", MSG_PlayerData, PM_GeneralPlayerData, PlayerDataMessage::OfPlayer().ToJson()));
    // Raised after the card is sent, so that whoever waits for this flag, as
    // RozedeLobby::Co_Announce does, sends behind the card.
    m_IsConnected = true;
}

void ClientControl::HandleClose() {
    Log("Connection closed!");
    m_IsConnected = false;
    if (DiconnectCause != kUnexpected) return;

    Log("Connection closed2!");
    // Outside a match the player is told and taken back to the hub. In an online match the match
    // itself deals with the loss, and in the remaining cases it is only logged.
    if (m_GameplayData.m_GameMode == GameModes::None && UISystem::m_Main) {
        ShowConnectionLost();
        ReturnToHub();
    } else if (m_GameplayData.IsOnline() && MatchControl::m_Main) {
        MatchControl::m_Main->HandleConnectionLost();
    }
}

void ClientControl::HandleMessage(std::string_view text) {
    const std::optional<TextFrame> frame = ReadFrame(text);
    if (!frame || (!frame->hasPayload && NeedsPayload(frame->code))) return RefuseFrame("a malformed frame");
    if (frame->channel == MSG_Network) HandleNetworkMessages(*frame);
    if (frame->channel == MSG_Game) HandleGameMessages(*frame);
}

void ClientControl::HandleNetworkMessages(const TextFrame& frame) {
    if (frame.code == NM_AppVersion) {
        HandleAppVersion(frame.payload);
    } else if (frame.code == NM_ConnectionLost) {
        // Not allowed, so the Close event that follows is reported like a connection that dropped
        // by itself, unless the cause was already set to expected.
        CloseConnection(false);
    } else if (frame.code == NM_OtherDisconnected) {
        // Set before the match is told, so that a close which follows the opponent's leaving is
        // not reported as a loss of this phone's own connection.
        DiconnectCause = kExpected;
        if (MatchControl::m_Main && m_GameplayData.IsOnline()) MatchControl::m_Main->HandleOtherDisconnected();
    } else if (const auto listeners = m_Listeners.find(frame.code); listeners != m_Listeners.end()) {
        listeners->second.Raise(frame.payload);
    }
}

void ClientControl::HandleGameMessages(const TextFrame& frame) {
    MatchControl* match = MatchControl::m_Main.Get();
    // Frames that arrive without a match, or that the match does not take at present, are dropped
    // without a log line.
    if (!match || !match->CanReceive(frame.code)) return;

    if (frame.code == GM_PlayersPosition) match->RespondPlayersPos(frame.payload);
    if (frame.code == GM_BallPosition) match->RespondBallPos(frame.payload);
    if (frame.code == GM_ShootBall) match->RespondShootBall(frame.payload);
    if (frame.code == GM_PlayerAction) match->RespondPlayerAction(frame.payload);
    if (frame.code == GM_GiveBall) match->RespondGiveBall(frame.payload);
    if (frame.code == GM_Score) match->RespondScore(frame.payload);
    if (frame.code == GM_Power) match->RespondPower(frame.payload);
    if (frame.code == GM_EndGame) {
        Payload fields(frame.payload);
        // Results from 0 up to kDraw are accepted; another value makes the payload unsound, and
        // the match does not hear of it.
        const int result = fields.Int(0, GameplayData::kDraw);
        if (fields.IsSound()) match->RespondEndGame(result);
    }
}

void ClientControl::HandleAppVersion(std::string_view version) {
    Log("{} :verrrrr", version);
    // Equality decides, not order: an app newer than the server's version gets the dialog as well.
    if (version == Shared<Device>().AppVersion()) return;
    auto& dialog = ShowDialog(UIMessage_B::kUpdateGame, kOutOfDate);
    dialog.f_Clicked_UpdateGame = {*this, &ClientControl::UpdateGameFromStore};
    dialog.f_Clicked_Exit = {*this, &ClientControl::CloseUpdateMenu};
    // Allowed, so that no message about a lost connection joins the update dialog.
    CloseConnection(true);
}

void ClientControl::UpdateGameFromStore() {
    store::OpenGamePage();
}

void ClientControl::CloseUpdateMenu() {
    if (OnlineLobbyControl::m_Main) OnlineLobbyControl::m_Main->StopFinding();
    CloseConnection(true);
    ReturnToHub();
}

}  // namespace pelmora
