#pragma once

#include <stdexcept>

namespace pelmora::test {

/// Something that no player should ever meet.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a Finding unless the balances and the open screens make sense.
void CheckGame();

/// The hub is open, with nothing over it.
bool IsAtHub();

}  // namespace pelmora::test
