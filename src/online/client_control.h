#pragma once

#include <deque>
#include <map>
#include <memory>

#include "data/gameplay_data.h"
#include "engine/net/text_frame.h"
#include "engine/net/websocket_client.h"
#include "engine/scene/callback.h"
#include "online/protocol/message_codes.h"

namespace pelmora {

/// The game's one connection to the game server. It lives through every scene change.
class ClientControl final : public Component, public MessageCodes {
public:
    static inline Handle<ClientControl> Current;

    /// The values of DiconnectCause.
    static constexpr int kUnexpected = 0, kExpected = 1;

    bool m_AutoConnect = false;
    /// Connects to a test server on this machine instead of the game server.
    bool m_LocalServer = false;
    /// The connection is open and the card has been sent.
    bool m_IsConnected = false;
    int DiconnectCause = kUnexpected;

    /// Does nothing while a connection is open.
    void StartConnection();
    /// A close that is `allowed` is not reported as a lost connection.
    void CloseConnection(bool allowed);

    // What is sent while the socket is not open is dropped.
    void SendMessage1(std::string text);
    void SendMessage2(std::span<const std::uint8_t> bytes);
    void SendToLobby(Code code);
    void SendToLobby(Code code, std::string_view payload);

    /// Hands a lobby the payload of every frame of that code, for as long as the lobby exists:
    /// `Listen(NM_FoundClan, {*this, &RozedeLobby::HandleFoundClan})`.
    void Listen(Code code, Callback<std::string_view> handler);

    /// Acts on one frame from the server; one that is malformed is ignored.
    void HandleMessage(std::string_view text);

    // The buttons of the dialog that asks for an update.
    void UpdateGameFromStore();
    void CloseUpdateMenu();

private:
    void OnCreate() override { Current = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override { CloseConnection(true); }

    bool IsOpen() const { return websocket && websocket->State() == WebSocketState::Open; }
    void HandleEvent(const WebSocketEvent& event);
    void HandleOpen();
    void HandleClose();
    void HandleNetworkMessages(const TextFrame& frame);
    void HandleGameMessages(const TextFrame& frame);
    void HandleAppVersion(std::string_view version);

    std::unique_ptr<WebSocketClient> websocket;
    std::deque<WebSocketEvent> m_Events;
    /// This phone has closed the socket, or is closing it.
    bool m_HungUp = false;
    std::map<Code, Event<std::string_view>> m_Listeners;
    GameplayData& m_GameplayData = Shared<GameplayData>();
};

/// Asks the player to connect to the internet.
void ShowConnectionLost();

}  // namespace pelmora
