#pragma once

#include <chrono>
#include <thread>

#include "support/sockets.h"

namespace pelmora::test {

/// A relay on loopback that passes every connection on to another port, and holds each byte back for a while in
/// either direction.
class SlowLink {
public:
    SlowLink(int targetPort, std::chrono::milliseconds delay);

    int Port() const { return m_Port.Number(); }

private:
    ReservedPort m_Port;
    std::jthread m_Thread;
};

}  // namespace pelmora::test
