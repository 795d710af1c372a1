#pragma once

#include <string>

#include "engine/device/analytics.h"

namespace engine {

/// Appends events to "analytics.jsonl" in the data folder, one line of JSON each. Nothing leaves the machine.
class AnalyticsFile final : public Analytics {
public:
    explicit AnalyticsFile(const std::string& dataFolder) : m_Path(dataFolder + "/analytics.jsonl") {}

    void ReportEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SendEventsBuffer() override;

private:
    std::string m_Path;
    std::string m_Buffer;
};

}  // namespace engine
