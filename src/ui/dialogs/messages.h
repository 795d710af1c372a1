#pragma once

#include "ui/dialogs/ui_message.h"

namespace pelmora {

/// A numbered text and the numbered picture that goes with it. Name each where it is used:
/// `constexpr Message kClanIsFull{67, 26};`
struct Message {
    int text, picture;
};

UIMessage_A& ShowDialog(UIMessage_A::Panel panel, Message message);
/// The picture is shown as the dialog's "MessageImageFade_2".
UIMessage_B& ShowDialog(UIMessage_B::Panel panel, Message message);
UIMessage_C& ShowDialog(UIMessage_C::Panel panel, Message message);

inline UIMessage_A& ShowNotice(Message message) {
    return ShowDialog(UIMessage_A::kNotice, message);
}
/// A notice of a named text in the player's language, with that picture or none.
UIMessage_A& ShowTextNotice(std::string_view textId, Picture picture = nullptr);

enum class NoticeLife { OneSecond, UntilClosed };

void ShowNoInternet(NoticeLife life = NoticeLife::OneSecond);
/// True with a connection; without one it shows the no-internet notice.
bool RequireInternet(NoticeLife life = NoticeLife::OneSecond);

}  // namespace pelmora
