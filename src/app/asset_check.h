#pragma once

namespace pelmora {

/// Reads every data file that a scene would otherwise meet only later, so that a bad one stops the start and not a
/// screen. Throws a DataError that names the file. The templates must have been added.
void CheckAssets();

}  // namespace pelmora
