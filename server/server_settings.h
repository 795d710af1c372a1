#pragma once

#include <string>
#include <vector>

#include "engine/database/connection.h"
#include "transport/transport.h"

namespace pelmora::server {

struct DailyMatch {
    int ownKit = 0;
    int opponentKit = 0;
    std::string message;
};

struct DailyMessage {
    std::string text;
    std::string type;
    std::string picture;
};

struct ServerSettings {
    ServerSettings();

    /// Takes over the fields that the file has. Throws a DataError that names a bad one.
    void Overlay(const engine::DataNode& file);

    std::string version;  ///< that the game must have
    engine::DatabaseSettings database;
    std::vector<DailyMatch> dailyMatches;  ///< one a day, in turn
    std::vector<DailyMessage> messages;    ///< likewise
    /// `silenceMilliseconds`: a request must arrive within this time, and a websocket is pinged after half of it and
    /// closed after all of it. `connections` and `connectionsPerAddress`: how many may be open, in all and from one
    /// address.
    TransportSettings transport;
};

}  // namespace pelmora::server
