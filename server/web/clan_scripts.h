/*
 * Declares the handlers of the clan and fight scripts, which take the caller's connection and the
 * submitted form and return the reply text.
 */
#pragma once

#include "web/script.h"

namespace pelmora::server::scripts {

std::string GetClan(Connection& database, const Form& form);
std::string GetOppClan(Connection& database, const Form& form);
std::string SetRozedeID(Connection& database, const Form& form);
std::string GetNameFromID(Connection& database, const Form& form);
std::string CreateFight(Connection& database, const Form& form);
// Not a pure read: it also ends a fight whose time is up.
std::string GetFight(Connection& database, const Form& form);
std::string AddMatchScore(Connection& database, const Form& form);
std::string GetReward(Connection& database, const Form& form);
std::string ResetFight(Connection& database, const Form& form);

}  // namespace pelmora::server::scripts
