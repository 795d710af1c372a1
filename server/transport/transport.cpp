#include "transport/transport.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "transport/connection_limits.h"

namespace pelmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using std::chrono::milliseconds;
using Request = http::request<http::string_body>;

constexpr std::size_t kLargestHeader = 8 << 10;
constexpr std::size_t kLargestForm = 8 << 10;
constexpr std::size_t kLargestFrame = 8 << 10;
/// What may wait for one client, here and in the system's buffer: each is far more than a second of a match.
constexpr std::size_t kMostUnsentBytes = 256 << 10;
constexpr int kSystemSendBuffer = 64 << 10;
constexpr milliseconds kFirstPauseAfterFailedAccept{50}, kLongestPauseAfterFailedAccept{1000};
constexpr milliseconds kBetweenRefusalReports{10'000};
constexpr int kMostRefusedAtOnce = 1000;
/// How long what a client sends may wait before its thread takes it: a small part of what a phone's frame lasts.
constexpr std::chrono::microseconds kTick{1000};
using Place = ConnectionLimits::Place;
constexpr std::size_t kCacheLine = 64;

struct Routes {
    Transport::SocketEndpoints sockets;
    WebEndpoint* web = nullptr;
    milliseconds silence;
};

/// Empties a handler without its move assignment, which this version of the library cannot do.
template <class Handler>
Handler Released(Handler& handler) {
    Handler released;
    released.swap(handler);
    return released;
}

/// Gathers what the websocket writes and sends it with one system call: a relay that paid one for each frame would
/// spend most of its time in them. The frames relayed are written at once and sent once per tick; the websocket's own
/// writes (its handshake and control frames) are sent after what runs now. While the system's buffer is full, what
/// comes waits here, and past a buffer's worth the websocket's own writes wait too, so that a client that stops reading
/// is still noticed where its frames queue up. It outlives its stream until the socket's last write has ended.
class Gathering : public std::enable_shared_from_this<Gathering> {
public:
    using WriteHandler = asio::any_completion_handler<void(error_code, std::size_t)>;

    explicit Gathering(tcp::socket socket) : m_Socket(std::move(socket)) {
        error_code ignored;
        m_Socket.non_blocking(true, ignored);
    }

    tcp::socket& Socket() { return m_Socket; }

    /// Bytes that the system has not taken yet; read on any thread.
    std::size_t Backlog() const { return m_Backlog.load(std::memory_order_relaxed); }

    /// What is written now, to be sent by the next Flush. After a failure it is dropped.
    template <class Buffers>
    std::size_t Append(const Buffers& data) {
        const std::size_t size = asio::buffer_size(data);
        if (m_Failure) return size;
        const std::size_t end = m_Gathered.size();
        m_Gathered.resize(end + size);
        asio::buffer_copy(asio::buffer(m_Gathered.data() + end, size), data);
        return size;
    }

    template <class Buffers>
    void Take(const Buffers& data, WriteHandler handler) {
        if (m_Failure) return Complete(std::move(handler), m_Failure, 0);
        const std::size_t size = Append(data);
        if (m_Gathered.size() > kMostGathered) {
            m_Held.swap(handler);
            m_HeldSize = size;
        } else {
            Complete(std::move(handler), {}, size);
        }
        if (!m_Writing && !std::exchange(m_FlushPosted, true)) {
            asio::post(m_Socket.get_executor(), [self = shared_from_this()] {
                self->m_FlushPosted = false;
                self->Flush();
            });
        }
    }

    /// Sends what has gathered, unless a write is still in flight: then it follows when that ends.
    void Flush() {
        const bool wasWriting = m_Writing;
        if (!wasWriting && m_Failure) m_Gathered.clear();
        if (!wasWriting && !m_Gathered.empty()) Send();
        // Also while a write is in flight, as what piles up behind it is what tells that a client has stopped reading.
        m_Backlog.store(m_Gathered.size() + m_Sending.size(), std::memory_order_relaxed);
        if (wasWriting) return;
        if (m_Held) Complete(Released(m_Held), m_Failure, m_Failure ? 0 : m_HeldSize);
        if (!m_Writing && m_AfterWritten) Released(m_AfterWritten)();
    }

    /// Calls `then` once everything gathered has been written, or could not be.
    void AfterWritten(asio::any_completion_handler<void()> then) {
        m_AfterWritten.swap(then);
        Flush();
    }

private:
    static constexpr std::size_t kMostGathered = 64 << 10;

    void Send() {
        error_code error;
        const std::size_t sent = m_Socket.write_some(asio::buffer(m_Gathered), error);
        if (error && error != asio::error::would_block) {
            m_Failure = error;
            m_Gathered.clear();
            return;
        }
        m_Sending.assign(m_Gathered.begin() + static_cast<std::ptrdiff_t>(sent), m_Gathered.end());
        m_Gathered.clear();
        if (m_Sending.empty()) return;
        m_Writing = true;
        asio::async_write(m_Socket, asio::buffer(m_Sending), Written{shared_from_this()});
    }

    /// Lets go of the websocket's waiting handlers, which hold its stream, when the write is dropped unfinished as
    /// the server stops.
    struct Written {
        std::shared_ptr<Gathering> gathering;

        Written(std::shared_ptr<Gathering> of) : gathering(std::move(of)) {}
        Written(Written&&) noexcept = default;
        Written& operator=(Written&&) = delete;
        ~Written() {
            if (!gathering) return;
            Released(gathering->m_Held);
            Released(gathering->m_AfterWritten);
        }

        void operator()(error_code error, std::size_t) {
            const std::shared_ptr<Gathering> self = std::move(gathering);
            self->m_Writing = false;
            self->m_Sending.clear();
            self->m_Failure = error;
            self->Flush();
        }
    };

    void Complete(WriteHandler handler, error_code error, std::size_t size) {
        asio::post(m_Socket.get_executor(), beast::bind_front_handler(std::move(handler), error, size));
    }

    tcp::socket m_Socket;
    std::vector<char> m_Gathered, m_Sending;
    /// Apart from what this thread writes, as the others read it for every frame they send.
    alignas(kCacheLine) std::atomic<std::size_t> m_Backlog = 0;
    alignas(kCacheLine) bool m_Writing = false, m_FlushPosted = false;
    error_code m_Failure;
    WriteHandler m_Held;
    std::size_t m_HeldSize = 0;
    asio::any_completion_handler<void()> m_AfterWritten;
};

/// The websocket's next layer. Its writes never wait.
class GatheringSocket {
public:
    using executor_type = tcp::socket::executor_type;

    explicit GatheringSocket(tcp::socket socket) : m_Gathering(std::make_shared<Gathering>(std::move(socket))) {}

    executor_type get_executor() noexcept { return m_Gathering->Socket().get_executor(); }
    tcp::socket& next_layer() noexcept { return m_Gathering->Socket(); }
    Gathering& Writes() { return *m_Gathering; }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return next_layer().async_read_some(buffers, std::forward<Token>(token));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return asio::async_initiate<Token, void(error_code, std::size_t)>(
            [gathering = m_Gathering](Gathering::WriteHandler handler, const Buffers& data) {
                gathering->Take(data, std::move(handler));
            },
            token, buffers);
    }

    template <class Buffers>
    std::size_t write_some(const Buffers& buffers, error_code& error) {
        error = {};
        return m_Gathering->Append(buffers);
    }
    template <class Buffers>
    std::size_t write_some(const Buffers& buffers) {
        return m_Gathering->Append(buffers);
    }
    // Never called: the websocket asks for them beside the writes.
    template <class Buffers>
    std::size_t read_some(const Buffers& buffers, error_code& error) {
        return next_layer().read_some(buffers, error);
    }
    template <class Buffers>
    std::size_t read_some(const Buffers& buffers) {
        return next_layer().read_some(buffers);
    }

private:
    std::shared_ptr<Gathering> m_Gathering;
};

/// The closing frame is among what was gathered, and has to be sent before the socket is shut.
template <class Handler>
void async_teardown(beast::role_type role, GatheringSocket& socket, Handler&& handler) {
    socket.Writes().AfterWritten([role, &socket, handler = std::forward<Handler>(handler)]() mutable {
        beast::websocket::async_teardown(role, socket.next_layer(), std::move(handler));
    });
}

class SocketSession;

/// Frames for one client, one after another in one buffer.
class Frames {
public:
    void Add(std::string_view text) {
        m_Bytes.append(text);
        m_Ends.push_back(m_Bytes.size());
    }
    std::size_t Bytes() const { return m_Bytes.size(); }
    bool Empty() const { return m_Ends.empty(); }
    void Swap(Frames& other) noexcept {
        m_Bytes.swap(other.m_Bytes);
        m_Ends.swap(other.m_Ends);
    }
    void Clear() {
        m_Bytes.clear();
        m_Ends.clear();
    }
    template <class Call>
    void ForEach(Call call) const {
        std::size_t begin = 0;
        for (const std::size_t end : m_Ends) {
            call(std::string_view(m_Bytes).substr(begin, end - begin));
            begin = end;
        }
    }

private:
    std::string m_Bytes;
    std::vector<std::size_t> m_Ends;
};

/// One of the threads that serve the clients. What the other threads hand its clients waits here for its next tick.
class ClientThread {
public:
    explicit ClientThread(milliseconds silence) : m_Silence(silence) {}

    asio::io_context& Context() { return m_Context; }
    std::mutex& Mutex() { return m_Mutex; }

    /// Under Mutex(): the client has frames handed to it.
    void Enlist(std::shared_ptr<SocketSession> client) {
        m_Waiting.push_back(std::move(client));
        if (!std::exchange(m_Awake, true)) asio::post(m_Context, [this] { Deliver(); });
    }

    /// On this thread: the client is to be pinged when it goes quiet, and dropped when it stays so.
    void Watch(std::weak_ptr<SocketSession> client) { m_Watched.push_back(std::move(client)); }

    /// Sleeps until something comes, and then takes what came in each tick until a tick brings nothing: a thread that
    /// woke for every frame would spend most of its time waking.
    void Serve() {
        AwaitSweep();
        while (m_Context.run_one() > 0) {
            Wake();
            auto tick = std::chrono::steady_clock::now();
            do {
                Deliver();
                tick += kTick;
                std::this_thread::sleep_until(tick);
            } while (PollForATick() > 0 || !Rest());
        }
    }

    void Stop() { m_Context.stop(); }

private:
    void Wake() {
        const std::scoped_lock lock(m_Mutex);
        m_Awake = true;
    }
    bool Rest() {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Waiting.empty()) return false;
        m_Awake = false;
        return true;
    }
    /// Runs what is ready for at most a tick: a client that keeps its socket full, as one that floods the server does,
    /// would otherwise hold up what the thread's other clients are handed.
    std::size_t PollForATick() {
        const auto end = std::chrono::steady_clock::now() + kTick;
        std::size_t ran = 0;
        while (m_Context.poll_one() > 0) {
            ++ran;
            if (std::chrono::steady_clock::now() >= end) break;
        }
        return ran;
    }
    void Deliver();
    void AwaitSweep();

    milliseconds m_Silence;
    asio::io_context m_Context{1};
    asio::executor_work_guard<asio::io_context::executor_type> m_KeepServing = asio::make_work_guard(m_Context);
    asio::steady_timer m_Sweeps{m_Context};
    std::vector<std::weak_ptr<SocketSession>> m_Watched;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<SocketSession>> m_Waiting, m_Taking;
    bool m_Awake = false;
};

/// Aligned, so that its references are counted on a line of memory of their own.
class alignas(kCacheLine) SocketSession final : public Peer, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(tcp::socket socket, const Routes& routes, SocketEndpoint& endpoint, Place place, ClientThread& thread)
        : m_Socket(std::move(socket)),
          m_Routes(routes),
          m_Endpoint(endpoint),
          m_Thread(thread),
          m_Writes(m_Socket.next_layer().Writes()),
          m_Place(std::move(place)) {}

    void Accept(const Request& upgrade) {
        error_code ignored;
        Lowest().set_option(tcp::socket::send_buffer_size(kSystemSendBuffer), ignored);
        m_Socket.read_message_max(kLargestFrame);
        m_Socket.auto_fragment(false);
        m_Socket.text(true);
        // Silence is watched by the thread's sweeps: the websocket's own watch would reset a timer for every frame.
        m_Socket.set_option(beast::websocket::stream_base::timeout{
            .handshake_timeout = m_Routes.silence, .idle_timeout = beast::websocket::stream_base::none()});
        m_Socket.control_callback([this](beast::websocket::frame_type, beast::string_view) { m_Heard = true; });
        m_Socket.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (error) return;
            self->m_Thread.Watch(self);
            self->m_Endpoint.Opened(*self);
            self->Read();
        });
    }

    // Called by the endpoints, on any thread: what is sent waits for the client's thread.
    void Send(std::string_view text) override {
        const std::scoped_lock lock(m_Thread.Mutex());
        if (m_Dropped) return;
        if (m_Handed.Bytes() + text.size() + m_Writes.Backlog() > kMostUnsentBytes) {
            engine::Log("A client has stopped reading and is dropped");
            m_Dropped = true;
            return asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->Disconnect(); });
        }
        if (m_Handed.Empty()) m_Thread.Enlist(shared_from_this());
        m_Handed.Add(text);
    }

    /// Under the thread's mutex.
    void TakeHanded() { m_Taken.Swap(m_Handed); }

    /// On this client's thread, after TakeHanded.
    void WriteTaken() {
        if (m_Socket.is_open()) {
            m_Taken.ForEach([this](std::string_view text) {
                error_code ignored;
                m_Socket.write(asio::buffer(text.data(), text.size()), ignored);
            });
        }
        m_Taken.Clear();
        m_Writes.Flush();
    }

    /// On this client's thread, at each of its sweeps.
    void CheckSilence() {
        if (std::exchange(m_Heard, false)) {
            m_QuietSweeps = 0;
            return;
        }
        if (++m_QuietSweeps >= kQuietSweepsToDrop) return Disconnect();
        if (m_QuietSweeps < kQuietSweepsToPing || !m_Socket.is_open() || std::exchange(m_Pinging, true)) return;
        m_Socket.async_ping({}, [self = shared_from_this()](error_code) { self->m_Pinging = false; });
    }

    static constexpr int kQuietSweepsToPing = 2, kQuietSweepsToDrop = 4, kSweepsPerSilence = 4;

private:
    tcp::socket& Lowest() { return m_Socket.next_layer().next_layer(); }

    // A read is always pending, so its failure is the one place where the end of a connection is noticed.
    void Read() {
        m_Socket.async_read(m_Incoming, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) return self->Deliver();
            self->Disconnect();
            self->m_Endpoint.Closed(*self);
        });
    }

    void Deliver() {
        m_Heard = true;
        const auto bytes = m_Incoming.cdata();
        if (m_Socket.got_text()) m_Endpoint.Received(*this, {static_cast<const char*>(bytes.data()), bytes.size()});
        m_Incoming.clear();
        Read();
    }

    void Disconnect() {
        {
            const std::scoped_lock lock(m_Thread.Mutex());
            m_Dropped = true;
        }
        error_code ignored;
        Lowest().close(ignored);
    }

    // What the other threads read for every frame they send is kept apart from what is written for every frame: a
    // line of memory that two threads write in turn is slow to read.
    beast::websocket::stream<GatheringSocket, false> m_Socket;
    const Routes& m_Routes;
    SocketEndpoint& m_Endpoint;
    ClientThread& m_Thread;
    Gathering& m_Writes;
    /// On this client's thread.
    alignas(kCacheLine) Place m_Place;
    beast::flat_buffer m_Incoming;
    Frames m_Taken;
    bool m_Heard = false, m_Pinging = false;
    int m_QuietSweeps = 0;
    /// Under the thread's mutex, from the endpoints on whichever thread they ran.
    alignas(kCacheLine) Frames m_Handed;
    bool m_Dropped = false;
};

void ClientThread::Deliver() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Taking.swap(m_Waiting);
        for (const auto& client : m_Taking) client->TakeHanded();
    }
    for (const auto& client : m_Taking) client->WriteTaken();
    m_Taking.clear();
}

void ClientThread::AwaitSweep() {
    m_Sweeps.expires_after(m_Silence / SocketSession::kSweepsPerSilence);
    m_Sweeps.async_wait([this](error_code error) {
        if (error) return;
        std::erase_if(m_Watched, [](const std::weak_ptr<SocketSession>& watched) {
            const std::shared_ptr<SocketSession> client = watched.lock();
            if (client) client->CheckSilence();
            return !client;
        });
        AwaitSweep();
    });
}

/// Reads one request, and answers it or hands the connection to a SocketSession.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, const Routes& routes, Place place, ClientThread& thread)
        : m_Stream(std::move(socket)), m_Routes(routes), m_Place(std::move(place)), m_Thread(thread) {}

    void Read() {
        m_Parser.header_limit(kLargestHeader);
        m_Parser.body_limit(kLargestForm);
        m_Stream.expires_after(m_Routes.silence);
        http::async_read(m_Stream, m_Buffer, m_Parser, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) return self->Route(self->m_Parser.get());
            if (error == http::error::end_of_stream || error == beast::error::timeout) return;
            const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit ||
                                  error == http::error::buffer_overflow;
            self->Respond({tooLarge ? Status::TooLarge : Status::BadRequest});
        });
    }

private:
    void Route(const Request& request) {
        const std::string_view target = request.target();
        const std::string_view path = target.substr(0, target.find('?'));
        if (beast::websocket::is_upgrade(request)) {
            const auto endpoint = m_Routes.sockets.find(path);
            if (endpoint == m_Routes.sockets.end()) return Respond({Status::NotFound});
            std::make_shared<SocketSession>(m_Stream.release_socket(), m_Routes, *endpoint->second, std::move(*m_Place),
                                            m_Thread)
                ->Accept(request);
        } else if (request.method() == http::verb::post || request.method() == http::verb::get) {
            // The session is moved back to this thread, so that no other ever holds the last reference to it.
            m_Routes.web->Answer(path, request.body(), [self = shared_from_this()](WebReply reply) mutable {
                const auto executor = self->m_Stream.get_executor();
                asio::post(executor,
                           beast::bind_front_handler(&HttpSession::Respond, std::move(self), std::move(reply)));
            });
        } else {
            Respond({Status::BadRequest});
        }
    }

    void Respond(WebReply reply) {
        m_Response.result(static_cast<unsigned>(reply.status));
        m_Response.set(http::field::content_type, "text/plain; charset=utf-8");
        m_Response.keep_alive(false);
        m_Response.body() = std::move(reply.body);
        m_Response.prepare_payload();
        m_Stream.expires_after(m_Routes.silence);
        http::async_write(m_Stream, m_Response, [self = shared_from_this()](error_code error, std::size_t) {
            self->m_Stream.socket().shutdown(tcp::socket::shutdown_send, error);
            self->DiscardRest();
        });
    }

    // Closing with unread input would reset the connection, and the client would lose the reply.
    void DiscardRest() {
        m_Buffer.clear();
        m_Stream.async_read_some(m_Buffer.prepare(kLargestForm),
                                 [self = shared_from_this()](error_code error, std::size_t) {
                                     if (!error) self->DiscardRest();
                                 });
    }

    beast::tcp_stream m_Stream;
    const Routes& m_Routes;
    /// Handed over to the websocket, if the request opens one.
    std::optional<Place> m_Place;
    ClientThread& m_Thread;
    beast::flat_buffer m_Buffer{kLargestHeader + kLargestForm};
    http::request_parser<http::string_body> m_Parser;
    http::response<http::string_body> m_Response;
};

/// Tells a client at once to come back later, without reading what it sent.
void TellToComeBackLater(tcp::socket& socket) {
    static constexpr std::string_view kAnswer =
        "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 20\r\n\r\ntoo many connections";
    error_code ignored;
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(kAnswer), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

}  // namespace

class Transport::Listener {
public:
    Listener(int port, const TransportSettings& settings)
        : m_Routes{.silence = milliseconds(settings.silenceMilliseconds)},
          m_Limits(settings.connections, settings.connectionsPerAddress),
          m_Acceptor(m_Context, tcp::endpoint(asio::ip::address_v4::loopback(), port)) {
        const unsigned threads = settings.threads > 0 ? settings.threads : std::thread::hardware_concurrency();
        for (unsigned i = 0; i < std::max(threads, 1U); ++i) {
            m_Clients.push_back(std::make_unique<ClientThread>(m_Routes.silence));
        }
    }
    ~Listener() { ::close(m_Spare); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void Run(SocketEndpoints sockets, WebEndpoint& web) {
        m_Routes.sockets = std::move(sockets);
        m_Routes.web = &web;
        m_Signals.async_wait([this](error_code, int) { m_Context.stop(); });
        Accept();
        std::vector<std::jthread> threads;
        for (const auto& clients : m_Clients) threads.emplace_back([&clients] { clients->Serve(); });
        m_Context.run();
        for (const auto& clients : m_Clients) clients->Stop();
    }

private:
    /// A client is served on one thread from the start to the end, as its websocket and timers are bound to it.
    void Accept() {
        ClientThread& clients = *m_Clients[m_Accepted++ % m_Clients.size()];
        m_Acceptor.async_accept(clients.Context(), [this, &clients](error_code error, tcp::socket socket) {
            if (error) return PauseAccepting(error);
            if (std::exchange(m_Pause, kFirstPauseAfterFailedAccept) != kFirstPauseAfterFailedAccept) {
                engine::Log("Connections are accepted again; {} were refused meanwhile", std::exchange(m_Turned, 0));
            }
            Welcome(std::move(socket), clients);
            Accept();
        });
    }

    void Welcome(tcp::socket socket, ClientThread& clients) {
        error_code error;
        const tcp::endpoint client = socket.remote_endpoint(error);
        std::optional<Place> place = error ? std::nullopt : m_Limits.Enter(client.address().to_string());
        if (!place) return Refuse(socket, client);
        socket.set_option(tcp::no_delay(true), error);
        const auto executor = socket.get_executor();
        auto session = std::make_shared<HttpSession>(std::move(socket), m_Routes, std::move(*place), clients);
        asio::post(executor, beast::bind_front_handler(&HttpSession::Read, std::move(session)));
    }

    void Refuse(tcp::socket& socket, const tcp::endpoint& client) {
        TellToComeBackLater(socket);
        ++m_Refused;
        const auto now = std::chrono::steady_clock::now();
        if (m_Refused > 1 && now < m_LastRefusalReport + kBetweenRefusalReports) return;
        m_LastRefusalReport = now;
        engine::Log("Connections over the limits are refused: {} so far, the last from {}", m_Refused,
                    client.address().to_string());
    }

    // Out of descriptors, most likely. Accepting is tried again a little later each time, and meanwhile the one
    // descriptor kept spare lets each newcomer be told at once; the clients that are here play on.
    void PauseAccepting(const error_code& error) {
        if (m_Pause == kFirstPauseAfterFailedAccept) {
            engine::LogError("No connection can be accepted ({}); newcomers are refused", error.message());
        }
        m_Paused = true;
        if (RefuseWaiting() > 0) RefuseNewcomers();
        m_Timer.expires_after(m_Pause);
        m_Pause = std::min(m_Pause * 2, kLongestPauseAfterFailedAccept);
        m_Timer.async_wait([this](error_code) {
            m_Paused = false;
            error_code ignored;
            m_Acceptor.cancel(ignored);
            Accept();
        });
    }

    void RefuseNewcomers() {
        m_Acceptor.async_wait(tcp::acceptor::wait_read, [this](error_code error) {
            // Stops too when the spare is lost, as a newcomer would then wake it again and again.
            if (!error && m_Paused && RefuseWaiting() > 0) RefuseNewcomers();
        });
    }

    int RefuseWaiting() {
        ::close(m_Spare);
        error_code ignored;
        m_Acceptor.non_blocking(true, ignored);
        int refused = 0;
        for (; refused < kMostRefusedAtOnce; ++refused) {
            tcp::socket newcomer(m_Context);
            if (m_Acceptor.accept(newcomer, ignored)) break;
            TellToComeBackLater(newcomer);
        }
        m_Acceptor.non_blocking(false, ignored);
        m_Spare = OpenSpare();
        m_Turned += refused;
        return m_Spare < 0 ? 0 : refused;
    }

    static int OpenSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

    Routes m_Routes;
    /// Outlives the sessions, which the clients' contexts hold.
    ConnectionLimits m_Limits;
    std::vector<std::unique_ptr<ClientThread>> m_Clients;
    std::size_t m_Accepted = 0;
    /// Accepts, and holds what the listener waits for.
    asio::io_context m_Context{1};
    asio::signal_set m_Signals{m_Context, SIGINT, SIGTERM};
    tcp::acceptor m_Acceptor;
    asio::steady_timer m_Timer{m_Context};
    milliseconds m_Pause = kFirstPauseAfterFailedAccept;
    bool m_Paused = false;
    int m_Spare = OpenSpare();
    long m_Refused = 0;
    long m_Turned = 0;  ///< while no descriptor was left
    std::chrono::steady_clock::time_point m_LastRefusalReport;
};

Transport::Transport(int port, const TransportSettings& settings)
    : m_Listener(std::make_unique<Listener>(port, settings)) {}

Transport::~Transport() = default;

void Transport::Run(SocketEndpoints sockets, WebEndpoint& web) {
    m_Listener->Run(std::move(sockets), web);
}

}  // namespace pelmora::server
