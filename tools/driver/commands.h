#pragma once

#include <string>

#include "driver/driver.h"

namespace pelmora {

/// Carries out one line of the driver's language and returns its answer, one line of JSON.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace pelmora
