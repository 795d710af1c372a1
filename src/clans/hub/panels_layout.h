#pragma once

#include "ui/kit/widget.h"

namespace pelmora {

// The hub's four windows. Each returns what to show and hide.
Widget AddCreatePanel(Widget screen);
Widget AddEditPanel(Widget screen);
Widget AddJoinPanel(Widget screen);
Widget AddLeavePanel(Widget screen);

}  // namespace pelmora
