#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pelmora::test {

/// Polls until `condition` holds; false if it still does not after a time that only a fault can take.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Keeps a free loopback port from everybody but a server that is told to listen on it, also while that server is down.
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int Number() const { return m_Number; }
    /// Listens on the port itself; gives the descriptor to accept from.
    int Listen();
    bool HasListener() const;

private:
    int m_Socket;
    int m_Number = 0;
};

/// A plain TCP connection to loopback, for saying what no well-behaved client would.
class RawSocket {
public:
    /// From 127.0.0.`fromHost`.
    explicit RawSocket(int port, std::uint8_t fromHost = 1);
    /// Takes over a socket that is already connected.
    struct Connected {
        int descriptor;
    };
    explicit RawSocket(Connected socket);
    ~RawSocket();
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    int Descriptor() const { return m_Socket; }
    bool IsConnected() const { return m_Connected; }
    void Write(std::string_view bytes);
    /// Reads until `marker` has come, or with none until the other end closes. Throws if that takes too long.
    std::string ReadUntil(std::string_view marker = {});

private:
    int m_Socket;
    bool m_Connected;
};

}  // namespace pelmora::test
