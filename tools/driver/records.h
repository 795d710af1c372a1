#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "driver/driver.h"

namespace pelmora {

/// The game's records by field name.
nlohmann::json DescribeRecords();

/// `path` is RECORD.FIELD, or device.internet, device.platform or device.clock.
void SetField(Driver& driver, const std::string& path, const nlohmann::json& value);

}  // namespace pelmora
