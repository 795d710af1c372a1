/*
 * Relays TCP connections to another port and passes everything on after a fixed delay. A single
 * thread accepts callers and serves all connections in turn; each has two lanes, which stamp the
 * blocks they read with a due time and write them out when it comes.
 */
#include "support/slow_link.h"

#include <deque>
#include <list>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace pelmora::test {
namespace {

using Clock = std::chrono::steady_clock;

/// One direction of a connection.
class Lane {
public:
    Lane(RawSocket& from, RawSocket& to) : m_From(from), m_To(to) {
        const int on = 1;
        // Small blocks leave at once instead of being gathered by TCP, which would add to the
        // chosen delay.
        setsockopt(to.Descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void Carry(Clock::duration delay) {
        char block[16384];
        // Must not block, because one thread serves every lane.
        const ssize_t size = m_Ended ? -1 : recv(m_From.Descriptor(), block, sizeof block, MSG_DONTWAIT);
        if (size > 0) m_Underway.push_back({Clock::now() + delay, std::string(block, size)});
        // The end of the stream, or an error, queues up like data, so the close reaches the other
        // side after the last bytes and just as late.
        if (!m_Ended && (size == 0 || (size < 0 && errno != EAGAIN))) {
            m_Ended = true;
            m_Underway.push_back({Clock::now() + delay, ""});
        }

        // The delay is the same for all blocks, so the queue is in order of due time and the first
        // that is not due ends the loop.
        for (; !m_Underway.empty() && m_Underway.front().due <= Clock::now(); m_Underway.pop_front()) {
            const std::string& bytes = m_Underway.front().bytes;
            bytes.empty() ? static_cast<void>(shutdown(m_To.Descriptor(), SHUT_WR)) : m_To.Write(bytes);
        }
    }

private:
    struct Packet {
        Clock::time_point due;
        std::string bytes;  ///< empty: the sender has closed
    };

    RawSocket &m_From, &m_To;
    std::deque<Packet> m_Underway;
    bool m_Ended = false;
};

struct Connection {
    Connection(int accepted, int targetPort) : client(RawSocket::Connected{accepted}), target(targetPort) {}

    RawSocket client, target;
    // The lanes keep references to the sockets, which must be declared before them.
    Lane there{client, target}, back{target, client};
};

void Relay(const std::stop_token& stop, int listener, int targetPort, std::chrono::milliseconds delay) {
    // A list never moves its elements, so the references inside the lanes stay valid as
    // connections are added.
    std::list<Connection> connections;
    while (!stop.stop_requested()) {
        pollfd caller{.fd = listener, .events = POLLIN, .revents = 0};
        // The wait of up to a millisecond for a caller also paces the loop.
        if (poll(&caller, 1, 1) > 0) {
            connections.emplace_back(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC), targetPort);
        }
        for (Connection& connection : connections) {
            connection.there.Carry(delay);
            connection.back.Carry(delay);
        }
    }
}

}  // namespace

// Listens before the thread starts, so callers can connect as soon as this returns. The thread is
// the last member, so it is stopped and joined before the port closes.
SlowLink::SlowLink(int targetPort, std::chrono::milliseconds delay)
    : m_Thread(Relay, m_Port.Listen(), targetPort, delay) {}

}  // namespace pelmora::test
