#pragma once

#include <optional>
#include <vector>

#include "backend/leader_board_data.h"
#include "backend/store/database_link.h"

namespace pelmora {

/// The ten accounts with the highest level. A failure is reported and gives nothing.
Task<std::optional<std::vector<LeaderBoardData>>> ReadTopLevels(DatabaseLink& link);

}  // namespace pelmora
