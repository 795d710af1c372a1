#pragma once

#include <map>
#include <memory>

#include "transport/endpoints.h"

namespace pelmora::server {

struct TransportSettings {
    int silenceMilliseconds = 10'000;
    int connections = 10'000;
    int connectionsPerAddress = 256;
    int threads = 0;  ///< that serve the clients; 0 for one a core
};

/// HTTP and websockets on one loopback port, served by a few threads that never wait for a client.
class Transport {
public:
    using SocketEndpoints = std::map<std::string, SocketEndpoint*, std::less<>>;

    /// Throws when the port cannot be had.
    Transport(int port, const TransportSettings& settings);
    ~Transport();

    /// Serves until SIGINT or SIGTERM. The endpoints are called on any of its threads, several at once, and never
    /// after it returns.
    void Run(SocketEndpoints sockets, WebEndpoint& web);

private:
    class Listener;
    std::unique_ptr<Listener> m_Listener;
};

}  // namespace pelmora::server
