#include "engine/device/analytics_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

void AnalyticsFile::ReportEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    using Json = nlohmann::json;
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        values[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    m_Buffer += Json{{"event", name}, {"parameters", values}}.dump() + "\n";
}

void AnalyticsFile::SendEventsBuffer() {
    if (m_Buffer.empty()) return;
    std::ofstream file(m_Path, std::ios::app);
    if (file << m_Buffer << std::flush) {
        m_Buffer.clear();
    } else {
        LogError("{} could not be written", m_Path);
    }
}

}  // namespace engine
