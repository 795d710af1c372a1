#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace pelmora {

inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of every thread: a renderer without a graphics card draws on several.
inline double ProcessSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

inline double StatusMegabytes(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    std::string word;
    while (status >> word && word != field) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

inline double PeakMegabytes(const std::string& process = "self") {
    return StatusMegabytes(process, "VmHWM:");
}

inline double ResidentMegabytes() {
    return StatusMegabytes("self", "VmRSS:");
}

/// How a measuring process hands a figure to the benchmark that started it.
inline void Tell(const char* name, double value) {
    std::printf("\n%s=%f\n", name, value);
}

}  // namespace pelmora
