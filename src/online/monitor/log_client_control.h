#pragma once

#include <memory>

#include "data/prelude.h"
#include "engine/canvas/label.h"
#include "engine/net/websocket_client.h"
#include "engine/scene/object.h"

namespace pelmora {

class LogUI final : public Component {
public:
    /// The first shows how many players are connected.
    std::vector<Handle<Label>> m_Texts;
};

/// An operator's view of the game server, over a connection of its own.
class LogClientControl final : public Component {
public:
    static inline Handle<LogClientControl> Current;

    bool m_AutoConnect = false;
    Handle<LogUI> m_LogUI;
    bool m_IsConnected = false;

    /// Only the first call connects.
    void StartConnection();
    void CloseConnection();

    // What is sent while the socket is not open is dropped.
    void SendMessage1(std::string text);
    void SendMessage2(std::span<const std::uint8_t> bytes);
    void SendWinMessage(int playerID);

    void HandleMessage(std::string_view text);

private:
    void OnCreate() override { Current = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override { CloseConnection(); }

    void HandleOpen();
    void HandleClose();
    Routine Co_PollClientsCount();

    std::unique_ptr<WebSocketClient> websocket;
};

/// The screen "LogUI": a monitor that connects by itself, and its count. No button of the game opens it.
void BuildLogUI(Object& root);

}  // namespace pelmora
