/*
 * Declares the call that adds the experience screens to a set of templates.
 */
#pragma once

#include "ui/ui_data.h"

namespace pelmora {

void AddExperienceTemplates(Templates& screens);

}  // namespace pelmora
