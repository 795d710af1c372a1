#pragma once

#include <string>

namespace pelmora {

struct Target {
    enum class Kind { None, AtMost, AtLeast } kind = Kind::None;
    double limit = 0;
};

inline Target AtMost(double limit) {
    return {Target::Kind::AtMost, limit};
}

inline Target AtLeast(double limit) {
    return {Target::Kind::AtLeast, limit};
}

/// A line of the table that ends the run. A later figure for the same line takes its place.
void Report(const std::string& topic, const std::string& what, double value, const char* unit, Target target = {});

}  // namespace pelmora
