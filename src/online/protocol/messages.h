#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/prelude.h"

namespace pelmora {

/// The JSON envelope that the monitor speaks: a type and its data.
struct ServerMessage {
    std::string t, d;

    std::string ToJson() const;
    static std::optional<ServerMessage> FromJson(std::string_view json);
};

struct GameMessage {
    std::string title, data;

    static std::optional<GameMessage> FromJson(std::string_view json);
};

struct LobbyMessage {
    std::string title, data;
};

// Reserved by the protocol. The match channel sends its events as compact text instead.

struct AddObjectMessage {
    int ObjNum = 0, ObjID = 0, PosX = 0, PosY = 0;
};

struct CommandMessage {
    int Team = 0, ObjID = 0;
    std::string Command;
};

struct DamageMessage {
    int Team = 0, ObjID = 0;
    double damage = 0;
};

struct ScoreMessage {
    int Team = 0;
};

struct PositionMessage {
    int Team = 0, ObjID = 0;
    double Pos_x = 0, Pos_y = 0;
};

struct PlayersPosMessage {
    std::string P;
};

struct BallUpdateMessage {
    Vec3 Pos{0};
};

struct GiveBallMessage {
    int T = 0, P = 0;
};

struct ShootBallMessage {
    Vec3 Direction{0};
    int ShotType = 0;
};

struct PlayerActionMessage {
    std::uint8_t T = 0, P = 0;
    std::string A;
};

struct PowerMessage {
    int Team = 0, PowerNum = 0;
};

}  // namespace pelmora
