#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace pelmora::server {

/// The other end of a websocket.
class Peer {
public:
    /// Never waits and never calls back, and may be called on any thread: the text is copied before it returns. A peer
    /// that has fallen too far behind is disconnected instead.
    virtual void Send(std::string_view text) = 0;

    /// Sends to the peer that Link last named, if any. It takes no lock that other peers share, so that the frames of
    /// matches are relayed side by side with nothing to look up; only the lobby, which links them, waits for it.
    void SendToLinked(std::string_view text) {
        const std::scoped_lock lock(m_LinkMutex);
        if (m_Linked) m_Linked->Send(text);
    }

    /// Names the peer that SendToLinked reaches, or none. Once it returns, no earlier SendToLinked reaches the one
    /// named before, so a peer that is about to close is safe once it is unlinked.
    void Link(Peer* other) {
        const std::scoped_lock lock(m_LinkMutex);
        m_Linked = other;
    }

protected:
    Peer() = default;
    ~Peer() = default;

private:
    std::mutex m_LinkMutex;
    Peer* m_Linked = nullptr;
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
