#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelmora::server {

/// The other end of a websocket.
class Peer {
public:
    /// Never waits and never calls back, and may be called on any thread: the text is copied before it returns. A peer
    /// that has fallen too far behind is disconnected instead.
    virtual void Send(std::string_view text) = 0;

protected:
    ~Peer() = default;
};

/// What answers at a websocket path. A peer is valid from Opened until Closed returns. The calls for one peer come one
/// after another, but those for different peers may come at once, from different threads.
class SocketEndpoint {
public:
    virtual void Opened(Peer&) {}
    virtual void Received(Peer& peer, std::string_view text) = 0;
    virtual void Closed(Peer& peer) = 0;

protected:
    ~SocketEndpoint() = default;
};

enum class Status { Ok = 200, BadRequest = 400, NotFound = 404, Conflict = 409, TooLarge = 413, Unavailable = 503 };

struct WebReply {
    Status status = Status::Ok;
    std::string body;
};

/// What answers HTTP requests, on several threads at once.
class WebEndpoint {
public:
    using Respond = std::function<void(WebReply)>;

    /// Must not wait. `respond` is called once, now or later, on any thread.
    virtual void Answer(std::string_view path, std::string_view form, Respond respond) = 0;

protected:
    ~WebEndpoint() = default;
};

}  // namespace pelmora::server
