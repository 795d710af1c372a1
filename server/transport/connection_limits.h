#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace pelmora::server {

/// How many connections are open, from each address and in all. Places may be left on any thread.
class ConnectionLimits {
public:
    /// Holds one connection's place for as long as it lives.
    class Place {
    public:
        Place(Place&& other) noexcept;
        Place& operator=(Place&&) = delete;
        ~Place();

    private:
        friend ConnectionLimits;
        Place(ConnectionLimits& limits, std::string address);

        ConnectionLimits* m_Limits;
        std::string m_Address;
    };

    ConnectionLimits(int inAll, int perAddress) : m_InAll(inAll), m_PerAddress(perAddress) {}

    /// Nothing when the address or the server is full.
    std::optional<Place> Enter(const std::string& address);

private:
    void Leave(const std::string& address);

    const int m_InAll, m_PerAddress;
    std::mutex m_Mutex;
    int m_Count = 0;
    std::map<std::string, int, std::less<>> m_ByAddress;
};

}  // namespace pelmora::server
