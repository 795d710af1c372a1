#pragma once

#include <optional>

#include "ui/kit/widget.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {

// The few shapes that screens come in. Each is at least 1600 by 900 units and grows with the screen.

/// A bare canvas that lets taps through.
Widget Screen(Object& root);

/// Darkens and blocks whatever lies under it. Under a later veil it gives way, with all it holds.
Widget Veil(Widget parent);

/// On the root of a Page over the stadium, so that a screen beneath knows not to show through.
class FullPage final : public Component {};

struct PageParts {
    /// The end of the header, for counters and small buttons.
    Widget corner;
    /// All the room below the header.
    Widget body;
};

/// A full screen over the stadium, with a way back and a title. `dimming` 0 leaves the squad behind it in full view.
PageParts Page(Object& root, std::string_view titleId, Action back, float dimming = 0.7f);

/// The same on a lit wall of that colour, for a screen that opens over others and must hide them.
PageParts Page(Object& root, std::string_view titleId, Action back, Color wall);

struct WindowParts {
    /// The veil with the window on it: what to show and hide.
    Widget whole;
    /// The window, a column.
    Widget body;
};

/// A titled window on a veil. Either side of `size` may be kAuto; keep it within 1500 by 780.
WindowParts Window(Widget parent, std::string_view titleId, Style style, Vec2 size,
                   std::optional<Action> close = std::nullopt);

/// A title across the top edge of a panel; returns its label.
Widget Ribbon(Widget panel, std::string_view textId, Style style);
/// The red button on a panel's top end corner, which Escape also presses.
Widget CloseButton(Widget panel, Action close);

/// A veil with a turning ball, hidden until the screen shows it.
Widget WaitingPanel(Widget parent, std::optional<Action> stop = std::nullopt,
                    std::string_view textId = "common.please-wait");

/// What a list shows while it has nothing in it.
Widget EmptyState(Widget parent, std::string_view picture, std::string_view textId);

/// A picture and a number on a pill; returns the number's label, and Parent() is the pill.
Widget Counter(Widget parent, std::string_view icon, float width = 210);

/// Adds a button to `buttons` and its page to `pages`; returns the page.
Widget AddTab(UITabControl& tabs, Widget buttons, Widget pages, std::string_view textId, std::string_view icon = {},
              Style style = Style::Compete);

}  // namespace pelmora
