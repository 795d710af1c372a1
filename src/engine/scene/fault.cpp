/*
 * Counts and logs reported exceptions, and throws the one for an empty handle.
 */
#include "engine/scene/fault.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/scene/handle.h"

namespace engine {
namespace {

int g_Faults = 0;

}  // namespace

void ReportFault(const std::type_info& where, const std::exception& error) {
    ++g_Faults;
    // The demangled name comes from malloc, hence the free; it is null if demangling fails, and
    // the raw type name is logged instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(where.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    LogError("Fault in {}: {}", name ? name.get() : where.name(), error.what());
}

int FaultCount() {
    return g_Faults;
}

void ThrowEmptyHandle() {
    throw std::logic_error("an empty handle was followed");
}

}  // namespace engine
