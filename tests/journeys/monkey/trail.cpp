/*
 * Keeps the last lines of actions and log in memory and brings them out when something goes wrong.
 * While a Trail lives, the log flows into it, and crash signals and sanitizer reports print it
 * through g_Trail. That pointer holds one trail, so only one should live at a time.
 */
#include "journeys/monkey/trail.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"

namespace pelmora::test {
namespace {

constexpr std::size_t kLinesKept = 120;

const Trail* g_Trail = nullptr;

void PrintTrail() {
    // Cleared as it is read, so a sanitizer report followed by an abort prints the trail once.
    if (const Trail* trail = std::exchange(g_Trail, nullptr)) std::fputs(trail->Text().c_str(), stderr);
}

void PrintTrailAndDie(int signal) {
    PrintTrail();
    // With the default action back in place, the raise below ends the process as the signal would
    // have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HandleCrashes(void (*handler)(int)) {
    // Under AddressSanitizer SIGSEGV is left to the sanitizer's own handler, which reports through
    // the hook below.
    std::signal(SIGABRT, handler);
#ifndef __SANITIZE_ADDRESS__
    std::signal(SIGSEGV, handler);
#endif
}

}  // namespace

// The sanitizers call these before they report.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" void __asan_on_error() {
    PrintTrail();
}

extern "C" void __ubsan_on_report() {
    PrintTrail();
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

Trail::Trail(std::string heading) : m_Heading(std::move(heading)) {
    g_Trail = this;
    HandleCrashes(PrintTrailAndDie);
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
        const std::lock_guard lock(m_Mutex);
        for (const char* complaint : {"Fault in", "Picture not found", "table has no text", "UI not found"}) {
            if (m_Complaint.empty() && line.find(complaint) != line.npos) m_Complaint = line;
        }
        // Note locks the mutex that is already held here, which is why it is recursive.
        Note("    | " + std::string(line));
    });
}

Trail::~Trail() {
    // The sink holds a pointer to this object, so it goes before the members do.
    engine::SetLogSink({});
    HandleCrashes(SIG_DFL);
    g_Trail = nullptr;
}

void Trail::Note(std::string line) {
    const std::lock_guard lock(m_Mutex);
    if (m_Lines.size() == kLinesKept) m_Lines.pop_front();
    m_Lines.push_back(std::move(line));
}

std::string Trail::Complaint() const {
    const std::lock_guard lock(m_Mutex);
    return m_Complaint;
}

std::string Trail::Text() const {
    const std::lock_guard lock(m_Mutex);
    std::string text;
    for (const std::string& line : m_Lines) text += line + "\n";
    // The heading with the seed comes last, where it is easily found below the log.
    return text + m_Heading + "\n";
}

}  // namespace pelmora::test
