#include "transport/transport.h"

#include <deque>
#include <optional>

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
using Place = ConnectionLimits::Place;

struct Routes {
    Transport::SocketEndpoints sockets;
    WebEndpoint* web = nullptr;
    milliseconds silence;
};

class SocketSession final : public Peer, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(tcp::socket socket, SocketEndpoint& endpoint, Place place)
        : m_Socket(std::move(socket)), m_Endpoint(endpoint), m_Place(std::move(place)) {}

    void Accept(const Request& upgrade, milliseconds silence) {
        error_code ignored;
        m_Socket.next_layer().set_option(tcp::socket::send_buffer_size(kSystemSendBuffer), ignored);
        m_Socket.read_message_max(kLargestFrame);
        m_Socket.auto_fragment(false);
        m_Socket.set_option(beast::websocket::stream_base::timeout{
            .handshake_timeout = silence, .idle_timeout = silence, .keep_alive_pings = true});
        m_Socket.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (error) return;
            self->m_Endpoint.Opened(*self);
            self->Read();
        });
    }

    void Send(std::string text) override {
        if (!m_Socket.next_layer().is_open()) return;
        m_UnsentBytes += sizeof text + text.size();
        if (m_UnsentBytes > kMostUnsentBytes) {
            engine::Log("A client has stopped reading and is dropped");
            return Disconnect();
        }
        m_Outgoing.push_back(std::move(text));
        if (m_Outgoing.size() == 1) Write();
    }

private:
    // A read is always pending, so its failure is the one place where the end of a connection is noticed.
    void Read() {
        m_Socket.async_read(m_Incoming, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) return self->Deliver();
            self->Disconnect();
            self->m_Endpoint.Closed(*self);
        });
    }

    void Deliver() {
        const auto bytes = m_Incoming.cdata();
        if (m_Socket.got_text()) m_Endpoint.Received(*this, {static_cast<const char*>(bytes.data()), bytes.size()});
        m_Incoming.clear();
        Read();
    }

    // A failed write disconnects nothing: what the client sent before it left is still to be read and relayed.
    void Write() {
        m_Socket.async_write(asio::buffer(m_Outgoing.front()),
                             [self = shared_from_this()](error_code error, std::size_t size) {
                                 if (error) return;
                                 self->m_UnsentBytes -= sizeof(std::string) + size;
                                 self->m_Outgoing.pop_front();
                                 if (!self->m_Outgoing.empty()) self->Write();
                             });
    }

    void Disconnect() {
        error_code ignored;
        m_Socket.next_layer().close(ignored);
    }

    beast::websocket::stream<tcp::socket, false> m_Socket;
    SocketEndpoint& m_Endpoint;
    Place m_Place;
    beast::flat_buffer m_Incoming;
    std::deque<std::string> m_Outgoing;
    std::size_t m_UnsentBytes = 0;
};

/// Reads one request, and answers it or hands the connection to a SocketSession.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, const Routes& routes, Place place)
        : m_Stream(std::move(socket)), m_Routes(routes), m_Place(std::move(place)) {}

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
            std::make_shared<SocketSession>(m_Stream.release_socket(), *endpoint->second, std::move(*m_Place))
                ->Accept(request, m_Routes.silence);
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
          m_Acceptor(m_Context, tcp::endpoint(asio::ip::address_v4::loopback(), port)) {}
    ~Listener() { ::close(m_Spare); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void Run(SocketEndpoints sockets, WebEndpoint& web) {
        m_Routes.sockets = std::move(sockets);
        m_Routes.web = &web;
        m_Signals.async_wait([this](error_code, int) { m_Context.stop(); });
        Accept();
        m_Context.run();
    }

private:
    void Accept() {
        m_Acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) return PauseAccepting(error);
            if (std::exchange(m_Pause, kFirstPauseAfterFailedAccept) != kFirstPauseAfterFailedAccept) {
                engine::Log("Connections are accepted again; {} were refused meanwhile", std::exchange(m_Turned, 0));
            }
            Welcome(std::move(socket));
            Accept();
        });
    }

    void Welcome(tcp::socket socket) {
        error_code error;
        const tcp::endpoint client = socket.remote_endpoint(error);
        std::optional<Place> place = error ? std::nullopt : m_Limits.Enter(client.address().to_string());
        if (!place) return Refuse(socket, client);
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<HttpSession>(std::move(socket), m_Routes, std::move(*place))->Read();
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
    /// Outlives the sessions, which the context holds.
    ConnectionLimits m_Limits;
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
