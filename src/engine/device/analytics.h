#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, bool> value;
};

/// Where analytics events go. Reached by Shared<Analytics>(); main thread only.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Adds an event to the buffer.
    virtual void ReportEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace engine
