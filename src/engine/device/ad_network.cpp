#include "engine/device/ad_network.h"

namespace engine {

void AdNetwork::Poll() {
    // One at a time, so that a callback that throws leaves the others waiting.
    for (std::size_t due = m_Waiting.size(); due > 0; --due) {
        const std::function<void()> call = std::move(m_Waiting.front());
        m_Waiting.erase(m_Waiting.begin());
        call();
    }
}

}  // namespace engine
