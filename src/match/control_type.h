#pragma once

namespace pelmora {

/// Who drives a side or a footballer.
enum class ControlType { Touch = 0, Computer = 1, Network = 2 };

}  // namespace pelmora
