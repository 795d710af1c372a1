#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class WebSocketState { Connecting, Open, Closing, Closed };

struct WebSocketEvent {
    enum class Kind { Open, Message, Error, Close };

    Kind kind;
    std::string text;  ///< the message's bytes, or what went wrong
};

struct WebSocketLimits {
    int connectMilliseconds = 5'000;
    int silenceMilliseconds = 10'000;  ///< a server is pinged after half of this and given up after all of it
    std::size_t messageBytes = 64 << 10;
};

/// A websocket to a "ws://" address. The network runs on a thread of its own, so no call here ever waits, the
/// destructor included. Each Connect ends in exactly one Close event, after an Error event unless it ended in good
/// order.
class WebSocketClient {
public:
    explicit WebSocketClient(std::string url, WebSocketLimits limits = {});
    /// Closes as Close does.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    /// Does nothing unless the state is Closed. Events not yet taken from an earlier connection are dropped.
    void Connect();
    /// Frames go out in the order of the calls; one sent while the state is not Open is dropped.
    void Send(std::string text);
    void SendBinary(std::span<const std::uint8_t> bytes);
    /// Delivers what has been sent and then closes, or gives up connecting.
    void Close();

    WebSocketState State() const;
    /// What has happened since the last call, in order.
    std::vector<WebSocketEvent> TakeEvents();

private:
    class Link;

    std::string m_Url;
    WebSocketLimits m_Limits;
    std::shared_ptr<Link> m_Link;
};

}  // namespace engine
