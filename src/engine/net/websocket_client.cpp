/*
 * Implements the websocket client as a thin owner-side object over a shared Link, whose network
 * work runs on one thread for the whole process. Calls from the owner are posted to that thread,
 * where a connection goes through resolving, connecting and the handshake, then reads and writes
 * until Finish ends it. Results come back through an atomic state and a locked list of events.
 * Pending handlers hold a shared pointer to the Link, so it can outlive its client while it
 * closes.
 */
#include "engine/net/websocket_client.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using std::chrono::milliseconds;
using Kind = WebSocketEvent::Kind;

constexpr milliseconds kClosingTime{2000};
constexpr milliseconds kClosingTimeAtExit{200};
/// Bounds the memory that a server which floods, or does not read, can cost.
constexpr std::size_t kMostWaitingBytes = 32 << 20;

/// Serves every websocket of the process. It outlives them, so none has to wait for it when destroyed.
class NetworkThread {
public:
    static asio::io_context& Context() {
        static NetworkThread thread;
        return thread.m_Context;
    }

private:
    // Without the guard, run returns as soon as no work is left, which gives closing connections a
    // short time to end in good order. After that the context is stopped by force. The future
    // comes from std::async, so its destructor then waits for the thread.
    ~NetworkThread() {
        m_KeepRunning.reset();
        m_Finished.wait_for(kClosingTimeAtExit);
        m_Context.stop();
    }

    asio::io_context m_Context{1};
    // Keeps run from returning while there is no connection.
    asio::executor_work_guard<asio::io_context::executor_type> m_KeepRunning{m_Context.get_executor()};
    // Declared last, so the context and the guard exist before the thread starts and are destroyed
    // after it has ended.
    std::future<void> m_Finished = std::async(std::launch::async, [this] { m_Context.run(); });
};

struct Address {
    std::string authority, host, port, path;
};

std::optional<Address> ParseAddress(std::string_view url) {
    constexpr std::string_view kScheme = "ws://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    url.remove_prefix(kScheme.size());
    const std::size_t slash = url.find('/');
    Address address{std::string(url.substr(0, slash))};
    address.path = slash == url.npos ? "/" : url.substr(slash);
    const std::size_t colon = address.authority.rfind(':');
    address.host = address.authority.substr(0, colon);
    address.port = colon == url.npos ? "80" : address.authority.substr(colon + 1);
    if (address.host.empty()) return std::nullopt;
    return address;
}

}  // namespace

/// One connection. The public members are for the owner's thread; the others run on the network thread.
class WebSocketClient::Link : public std::enable_shared_from_this<Link> {
public:
    explicit Link(WebSocketLimits limits) : m_Limits(limits) {}

    WebSocketState State() const { return m_State; }
    void Connect(std::string url) { Post(&Link::Resolve, std::move(url)); }

    void Send(std::string bytes, bool binary) {
        if (m_State == WebSocketState::Open) Post(&Link::Enqueue, Frame{std::move(bytes), binary});
    }

    // The order of the two attempts matters. The network thread may move the state from Connecting
    // to Open at any moment: if that makes the first attempt fail, the second one catches it. If
    // the first succeeds, the state is Closing and the second does nothing.
    void Close() {
        if (Advance(WebSocketState::Connecting, WebSocketState::Closing)) Post(&Link::Finish, std::string());
        if (Advance(WebSocketState::Open, WebSocketState::Closing)) Post(&Link::BeginClosing);
    }

    std::vector<WebSocketEvent> TakeEvents() {
        const std::lock_guard lock(m_EventsMutex);
        // Reset under the same lock that guards the events, so the count keeps matching the list.
        m_UntakenBytes = 0;
        return std::exchange(m_Events, {});
    }

private:
    struct Frame {
        std::string bytes;
        bool binary;
    };

    // The handler holds a shared pointer, so the Link lives until it has run. With a single
    // network thread, posted calls run in the order they were made.
    template <class Member, class... Args>
    void Post(Member member, Args... args) {
        asio::post(NetworkThread::Context(), beast::bind_front_handler(member, shared_from_this(), std::move(args)...));
    }

    /// A completion handler that goes on with `next` unless the step failed or the connection has ended.
    template <class Next>
    auto Then(Next next) {
        return [this, self = shared_from_this(), next](error_code error, auto&&... results) -> void {
            // Finish aborts the pending steps, and their handlers still run afterwards; they end
            // here.
            if (m_State == WebSocketState::Closed) return;
            // The peer closed the websocket in good order, so no Error event is due.
            if (error == beast::websocket::error::closed) return Finish("");
            // Once the owner has asked to close, a failure no longer matters and is not reported.
            if (error) return Finish(m_State == WebSocketState::Closing ? "" : error.message());
            next(results...);
        };
    }

    bool Advance(WebSocketState from, WebSocketState to) { return m_State.compare_exchange_strong(from, to); }

    void Report(Kind kind, std::string text = {}) {
        const std::lock_guard lock(m_EventsMutex);
        // The event's own size counts too, so even a flood of empty messages reaches the limit.
        m_UntakenBytes += sizeof(WebSocketEvent) + text.size();
        m_Events.push_back({kind, std::move(text)});
    }

    // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
    // nothing. One timer thus serves for connecting and later for closing.
    void GiveUpAfter(milliseconds time, const char* reason) {
        m_Deadline.expires_after(time);
        m_Deadline.async_wait([self = shared_from_this(), reason](error_code cancelled) {
            if (!cancelled) self->Finish(reason);
        });
    }

    void Resolve(const std::string& url) {
        const std::optional<Address> address = ParseAddress(url);
        if (!address) return Finish("not a ws:// address: " + url);
        m_Address = *address;
        // One deadline covers the name lookup, the connection and the handshake together.
        GiveUpAfter(milliseconds(m_Limits.connectMilliseconds), "the server did not answer in time");
        m_Resolver.async_resolve(m_Address.host, m_Address.port, Then([this](const auto& endpoints) {
                                     asio::async_connect(m_Socket.next_layer(), endpoints,
                                                         Then([this](const tcp::endpoint&) { Handshake(); }));
                                 }));
    }

    void Handshake() {
        error_code ignored;
        m_Socket.next_layer().set_option(tcp::no_delay(true), ignored);
        m_Socket.read_message_max(m_Limits.messageBytes);
        m_Socket.set_option(
            beast::websocket::stream_base::timeout{.handshake_timeout = beast::websocket::stream_base::none(),
                                                   .idle_timeout = milliseconds(m_Limits.silenceMilliseconds),
                                                   .keep_alive_pings = true});
        m_Socket.async_handshake(m_Address.authority, m_Address.path, Then([this] {
                                     // Fails when the owner called Close during the handshake. The
                                     // Finish posted by that call ends the connection, and no Open
                                     // event appears.
                                     if (!Advance(WebSocketState::Connecting, WebSocketState::Open)) return;
                                     m_Deadline.cancel();
                                     Report(Kind::Open);
                                     Read();
                                 }));
    }

    void Read() {
        m_Socket.async_read(m_Incoming, Then([this](std::size_t) {
                                Report(Kind::Message, beast::buffers_to_string(m_Incoming.data()));
                                // The next read appends to the buffer, so the old message must go
                                // first.
                                m_Incoming.clear();
                                if (m_UntakenBytes > kMostWaitingBytes) return Finish("the server sends too much");
                                Read();
                            }));
    }

    void Enqueue(Frame frame) {
        if (m_State == WebSocketState::Closed) return;
        m_UnsentBytes += sizeof(Frame) + frame.bytes.size();
        if (m_UnsentBytes > kMostWaitingBytes) return Finish("the server has stopped reading");
        m_Outgoing.push_back(std::move(frame));
        // A size of 1 means that nothing was being written. Otherwise the write in progress goes
        // on to this frame when it completes, since a websocket allows only one write at a time.
        if (m_Outgoing.size() == 1) WriteNext();
    }

    void BeginClosing() {
        if (m_State == WebSocketState::Closed) return;
        m_CloseWhenSent = true;
        GiveUpAfter(kClosingTime, "");
        // If frames are still going out, the last write's completion finds the queue empty and
        // starts the close instead.
        if (m_Outgoing.empty()) WriteNext();
    }

    void WriteNext() {
        if (m_Outgoing.empty()) {
            if (m_CloseWhenSent) m_Socket.async_close(beast::websocket::normal, Then([this] { Finish(""); }));
            return;
        }
        m_Socket.binary(m_Outgoing.front().binary);
        // The buffer only refers to the frame, so the frame stays at the front until the write
        // completes. Appending to a deque does not move it.
        m_Socket.async_write(asio::buffer(m_Outgoing.front().bytes), Then([this](std::size_t written) {
                                 // Takes back exactly what Enqueue added for this frame.
                                 m_UnsentBytes -= sizeof(Frame) + written;
                                 m_Outgoing.pop_front();
                                 WriteNext();
                             }));
    }

    // Every ending comes through here, and the test of the state lets only the first one act, so
    // there is a single Close event. Closing the socket and cancelling the timer also release the
    // handlers that keep the Link alive.
    void Finish(std::string error) {
        if (m_State == WebSocketState::Closed) return;
        error_code ignored;
        m_Resolver.cancel();
        m_Deadline.cancel();
        m_Socket.next_layer().close(ignored);

        // One step for the owner: who has seen the state finds the events, and the other way round.
        const std::lock_guard lock(m_EventsMutex);
        if (!error.empty()) m_Events.push_back({Kind::Error, std::move(error)});
        m_Events.push_back({Kind::Close});
        m_State = WebSocketState::Closed;
    }

    const WebSocketLimits m_Limits;
    std::atomic<WebSocketState> m_State = WebSocketState::Connecting;

    std::mutex m_EventsMutex;
    std::vector<WebSocketEvent> m_Events;
    // Atomic because Read compares it without taking the lock.
    std::atomic<std::size_t> m_UntakenBytes = 0;

    // From here on the members are used on the network thread alone once constructed, and need no
    // lock.
    Address m_Address;
    tcp::resolver m_Resolver{NetworkThread::Context()};
    asio::steady_timer m_Deadline{NetworkThread::Context()};
    // The false leaves out support for compressed messages.
    beast::websocket::stream<tcp::socket, false> m_Socket{NetworkThread::Context()};
    beast::flat_buffer m_Incoming;
    std::deque<Frame> m_Outgoing;
    std::size_t m_UnsentBytes = 0;
    bool m_CloseWhenSent = false;
};

WebSocketClient::WebSocketClient(std::string url, WebSocketLimits limits) : m_Url(std::move(url)), m_Limits(limits) {}

WebSocketClient::~WebSocketClient() {
    Close();
}

void WebSocketClient::Connect() {
    if (State() != WebSocketState::Closed) return;
    // A Link never leaves Closed, so each connection needs a new one.
    m_Link = std::make_shared<Link>(m_Limits);
    m_Link->Connect(m_Url);
}

void WebSocketClient::Send(std::string text) {
    if (m_Link) m_Link->Send(std::move(text), false);
}

void WebSocketClient::SendBinary(std::span<const std::uint8_t> bytes) {
    if (m_Link) m_Link->Send({bytes.begin(), bytes.end()}, true);
}

void WebSocketClient::Close() {
    if (m_Link) m_Link->Close();
}

WebSocketState WebSocketClient::State() const {
    return m_Link ? m_Link->State() : WebSocketState::Closed;
}

std::vector<WebSocketEvent> WebSocketClient::TakeEvents() {
    return m_Link ? m_Link->TakeEvents() : std::vector<WebSocketEvent>{};
}

}  // namespace engine
