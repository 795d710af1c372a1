#pragma once

#include <string>
#include <vector>

namespace pelmora {

/// The cool-downs of catalogue/timers.json, in their order. Reached as Shared<TimerCatalogue>().
struct TimerCatalogue {
    struct Timer {
        std::string title;
        float days = 0, hours = 0, minutes = 0;
        bool autoReset = false;
    };

    /// Throws a DataError.
    TimerCatalogue();

    std::vector<Timer> timers;
};

}  // namespace pelmora
