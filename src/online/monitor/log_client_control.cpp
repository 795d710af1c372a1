/*
 * Keeps one web socket to the game server and logs what arrives on it. OnFrame drains the socket's
 * events and passes each to its handler, so the connection flag and the label change there. Once
 * open, the connection registers itself and starts a poll for the number of clients, whose answers
 * come back through HandleMessage. The socket object stays after a close, which is why
 * StartConnection does nothing from then on.
 */
#include "online/monitor/log_client_control.h"

#include "data/settings.h"
#include "online/protocol/messages.h"

namespace pelmora {
namespace {

constexpr float kPollInterval = 2;

}  // namespace

void LogClientControl::OnFirstFrame() {
    if (m_AutoConnect) StartConnection();
}

void LogClientControl::StartConnection() {
    if (websocket) return;
    websocket = std::make_unique<WebSocketClient>(Shared<Settings>().monitorUrl);
    websocket->Connect();
}

void LogClientControl::CloseConnection() {
    if (websocket) websocket->Close();
}

void LogClientControl::SendMessage1(std::string text) {
    if (websocket) websocket->Send(std::move(text));
}

void LogClientControl::SendMessage2(std::span<const std::uint8_t> bytes) {
    if (websocket) websocket->SendBinary(bytes);
}

void LogClientControl::SendWinMessage(int playerID) {
    SendMessage1(fmt::format("won-{}", playerID));
}

void LogClientControl::OnFrame() {
    if (!websocket) return;
    for (const WebSocketEvent& event : websocket->TakeEvents()) {
        switch (event.kind) {
            case WebSocketEvent::Kind::Open: HandleOpen(); break;
            case WebSocketEvent::Kind::Message: HandleMessage(event.text); break;
            case WebSocketEvent::Kind::Error: LogError("Error! {}", event.text); break;
            case WebSocketEvent::Kind::Close: HandleClose(); break;
        }
    }
}

void LogClientControl::HandleOpen() {
    Log("Connection open!");
    SendMessage1(ServerMessage{"SetAsLogClient", "LogClient"}.ToJson());
    m_IsConnected = true;
    Run(Co_PollClientsCount());
}

void LogClientControl::HandleClose() {
    Log("Connection closed!");
    m_IsConnected = false;
}

Routine LogClientControl::Co_PollClientsCount() {
    // Has no end of its own: after a close it goes on asking every 2 seconds, and those requests
    // are dropped.
    for (;;) {
        SendMessage1(ServerMessage{"ClientsCount", "0"}.ToJson());
        co_await Seconds(kPollInterval);
    }
}

void LogClientControl::HandleMessage(std::string_view text) {
    const std::optional<ServerMessage> message = ServerMessage::FromJson(text);
    if (!message) return;
    // A count of "12" shows as "Online Players : 12". The LogUI needs at least one text, or at(0)
    // throws.
    if (message->t == "ClientsCount") m_LogUI->m_Texts.at(0)->SetText("Online Players : " + message->d);
    // m_IsConnected does not fall here but in HandleClose, when the socket's Close event is taken.
    if (message->t == "ConnectionLost") CloseConnection();
    // FromJson has already logged why the inner message is unreadable, so it is not logged as
    // received too.
    if (message->t == "GameMessage" && !GameMessage::FromJson(message->d)) return;
    Log("Received OnMessage! ({} bytes) {}", text.size(), text);
}

}  // namespace pelmora
