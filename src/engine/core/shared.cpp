#include "engine/core/shared.h"

#include <string>
#include <vector>

namespace engine {
namespace {

bool g_ScopeOpen = false;
std::vector<void (*)()> g_Releases;

}  // namespace

SharedScope::SharedScope() {
    if (g_ScopeOpen) throw std::logic_error("only one game can run in a process at a time");
    g_ScopeOpen = true;
}

SharedScope::~SharedScope() {
    while (!g_Releases.empty()) {
        const auto release = g_Releases.back();
        g_Releases.pop_back();
        release();
    }
    g_ScopeOpen = false;
}

void SharedScope::AtEnd(void (*release)()) {
    if (!g_ScopeOpen) throw std::logic_error("a shared service was used outside a SharedScope");
    g_Releases.push_back(release);
}

void detail::ThrowNotProvided(const char* type) {
    throw std::logic_error(std::string("no shared service was provided for ") + type);
}

}  // namespace engine
