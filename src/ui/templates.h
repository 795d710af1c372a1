/*
 * Declares the functions that add dialog and reward pop-up templates to the caller's collection.
 */
#pragma once

#include "ui/ui_data.h"

namespace pelmora {

void AddDialogTemplates(Templates& screens);
void AddRewardPopUpTemplates(Templates& screens);

}  // namespace pelmora
