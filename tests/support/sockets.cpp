/*
 * Gives tests loopback TCP sockets with bounded waiting. ReservedPort binds a port to hold it and
 * can turn that same socket into a listener, while RawSocket owns one connection and closes it
 * when destroyed. A failed connect does not throw but shows in IsConnected, which is how
 * HasListener finds out whether a server is up.
 */
#include "support/sockets.h"

#include <chrono>
#include <system_error>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pelmora::test {
namespace {

constexpr std::chrono::seconds kPatience{30};

int NewSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A socket that is bound but does not listen refuses connections, and lets a listener with SO_REUSEADDR in beside it.
ReservedPort::ReservedPort() : m_Socket(NewSocket()) {
    // Port 0 lets the system pick a free one, and getsockname then tells which.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    const int on = 1;
    if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        throw std::system_error(errno, std::generic_category(), "no free port");
    }
    m_Number = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() {
    close(m_Socket);
}

bool ReservedPort::HasListener() const {
    // Makes a real connection and drops it at once, so a server that is listening sees a short
    // visit.
    return RawSocket(m_Number).IsConnected();
}

int ReservedPort::Listen() {
    listen(m_Socket, SOMAXCONN);
    return m_Socket;
}

RawSocket::RawSocket(Connected socket) : m_Socket(socket.descriptor), m_Connected(true) {
    const timeval limit{.tv_sec = kPatience.count()};
    // After this long without data, recv fails with EAGAIN, which ReadUntil turns into an
    // exception.
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

RawSocket::RawSocket(int port, std::uint8_t fromHost) : RawSocket(Connected{NewSocket()}) {
    sockaddr_in from = Loopback(0);
    // The sum is done in host byte order, before the conversion: 1 gives the usual loopback
    // address and 2 the one after it.
    from.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + fromHost);
    bind(m_Socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    const sockaddr_in address = Loopback(port);
    m_Connected = connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

RawSocket::~RawSocket() {
    close(m_Socket);
}

void RawSocket::Write(std::string_view bytes) {
    // Without the flag, writing to a connection that the other end has closed would raise SIGPIPE
    // and end the test program.
    send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string RawSocket::ReadUntil(std::string_view marker) {
    std::string received;
    // An empty marker would be found in any text at once, so it is tested apart and means reading
    // to the end.
    while (marker.empty() || received.find(marker) == std::string::npos) {
        char block[4096];
        const ssize_t size = recv(m_Socket, block, sizeof block, 0);
        if (size < 0 && errno == EAGAIN) throw std::runtime_error("the other end stays silent");
        // A close or another error returns what has come so far, so a caller must check for the
        // marker itself.
        if (size <= 0) break;
        received.append(block, size);
    }
    // May run on past the marker, as a block is appended whole.
    return received;
}

}  // namespace pelmora::test
