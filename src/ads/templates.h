/*
 * Lets the caller add the ad screens to its table.
 */
#pragma once

#include "ui/ui_data.h"

namespace pelmora {

void AddAdTemplates(Templates& screens);

}  // namespace pelmora
