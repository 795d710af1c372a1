#pragma once

#include "ui/kit/frames.h"

// The two windows of a friend match, as both lobby screens show them. Each starts hidden.
namespace pelmora {

struct FriendWindow {
    Widget whole, ownId, input, send;
    /// Takes the button's place while the friend is awaited.
    Widget sent;
};

FriendWindow AddFriendWindow(Widget screen, const Action& invite, Action share, Action close);

struct InvitationWindow {
    Widget whole, name;
};

InvitationWindow AddInvitationWindow(Widget screen, Action accept, Action decline);

}  // namespace pelmora
