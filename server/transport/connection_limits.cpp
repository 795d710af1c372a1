/*
 * Enter counts a connection and hands out a Place, whose destructor calls Leave to uncount it.
 */
#include "transport/connection_limits.h"

#include <utility>

namespace pelmora::server {

ConnectionLimits::Place::Place(ConnectionLimits& limits, std::string address)
    : m_Limits(&limits), m_Address(std::move(address)) {}

// The source forgets its limits, so a place is left only once. Enter needs this: its temporary
// Place is destroyed while m_Mutex is still held, and Leave would lock it again.
ConnectionLimits::Place::Place(Place&& other) noexcept
    : m_Limits(std::exchange(other.m_Limits, nullptr)), m_Address(std::move(other.m_Address)) {}

ConnectionLimits::Place::~Place() {
    if (m_Limits != nullptr) m_Limits->Leave(m_Address);
}

std::optional<ConnectionLimits::Place> ConnectionLimits::Enter(const std::string& address) {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_ByAddress.find(address);
    const int fromAddress = found == m_ByAddress.end() ? 0 : found->second;
    if (m_Count >= m_InAll || fromAddress >= m_PerAddress) return std::nullopt;
    ++m_Count;
    ++m_ByAddress[address];
    return Place(*this, address);
}

void ConnectionLimits::Leave(const std::string& address) {
    const std::scoped_lock lock(m_Mutex);
    --m_Count;
    const auto found = m_ByAddress.find(address);
    // Keeps only addresses that have a connection open, so the map does not grow with each
    // visitor.
    if (--found->second == 0) m_ByAddress.erase(found);
}

}  // namespace pelmora::server
