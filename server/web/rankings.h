#pragma once

#include "web/script.h"

/// The three boards. Each has one total order, so a rank always agrees with the top ten.
namespace pelmora::server::scripts {

std::string GetPlayerRanks(Connection& database, const Form& form);
std::string GetPlayerRank(Connection& database, const Form& form);
std::string GetCupRanks(Connection& database, const Form& form);
std::string AddWin(Connection& database, const Form& form);
std::string GetClanRanks(Connection& database, const Form& form);
std::string GetClanRank(Connection& database, const Form& form);

}  // namespace pelmora::server::scripts
