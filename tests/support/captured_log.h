/*
 * Takes over the engine's log sink and gathers the lines in one string, which a test can search,
 * print or empty.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace pelmora::test {

/// Collects the log for as long as it exists.
class CapturedLog {
public:
    CapturedLog() {
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { m_Text.append(line).append("\n"); });
    }
    // The sink holds this object's address, so it has to go before the text does.
    ~CapturedLog() { engine::SetLogSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    bool Has(std::string_view text) const { return m_Text.find(text) != std::string::npos; }
    const std::string& Text() const { return m_Text; }
    void Clear() { m_Text.clear(); }

private:
    std::string m_Text;
};

}  // namespace pelmora::test
