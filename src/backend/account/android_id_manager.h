#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/device/device.h"

namespace pelmora {

struct AndroidIDManager {
    /// Empty when the platform has none.
    static std::string GetAndroidID() { return Shared<Device>().DeviceId(); }
};

}  // namespace pelmora
