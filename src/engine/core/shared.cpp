/*
 * Holds the callbacks of the one open scope and runs them when it ends: first the wind-ups, which
 * may still use shared instances, then the releases that destroy them.
 */
#include "engine/core/shared.h"

#include <string>
#include <vector>

namespace engine {
namespace {

bool g_ScopeOpen = false;
std::vector<void (*)()> g_WindUps, g_Releases;

void RunNewestFirst(std::vector<void (*)()>& steps) {
    while (!steps.empty()) {
        const auto step = steps.back();
        // Removed before it runs, because a step may register another.
        steps.pop_back();
        step();
    }
}

}  // namespace

SharedScope::SharedScope() {
    if (g_ScopeOpen) throw std::logic_error("only one game can run in a process at a time");
    g_ScopeOpen = true;
}

SharedScope::~SharedScope() {
    RunNewestFirst(g_WindUps);
    RunNewestFirst(g_Releases);
    // Wind-ups registered during the releases are dropped, not left for the next scope.
    g_WindUps.clear();
    g_ScopeOpen = false;
}

void SharedScope::BeforeEnd(void (*windUp)()) {
    g_WindUps.push_back(windUp);
}

void SharedScope::AtEnd(void (*release)()) {
    if (!g_ScopeOpen) throw std::logic_error("a shared service was used outside a SharedScope");
    g_Releases.push_back(release);
}

void detail::ThrowNotProvided(const char* type) {
    throw std::logic_error(std::string("no shared service was provided for ") + type);
}

}  // namespace engine
