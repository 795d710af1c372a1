#pragma once

#include <exception>
#include <typeinfo>

namespace engine {

/// Logs a programming error that was caught. The game goes on; tests and the driver fail.
void ReportFault(const std::type_info& where, const std::exception& error);

/// How many faults this process has caught.
int FaultCount();

/// Runs game code on behalf of `owner` so that an exception ends only that call.
template <class Owner, class Function>
void Guarded(const Owner& owner, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        ReportFault(typeid(owner), error);
    }
}

}  // namespace engine
