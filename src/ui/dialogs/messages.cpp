/*
 * Opens dialogs from numbered or named texts and pictures, and checks for a connection on behalf
 * of callers. The ShowDialog overloads differ by panel type, which picks the template. They return
 * the open dialog, so the caller can still set callbacks or add pictures.
 */
#include "ui/dialogs/messages.h"

#include "data/data_storage.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Message kNoInternet{0, 5};

}  // namespace

UIMessage_A& ShowDialog(UIMessage_A::Panel panel, Message message) {
    return *UISystem::ShowMessage("UIMessage_A", panel, MessageText(message.text), MessagePicture(message.picture));
}

UIMessage_B& ShowDialog(UIMessage_B::Panel panel, Message message) {
    // No picture is passed here, because it goes to the named child below.
    auto& dialog = *UISystem::ShowMessage_B("UIMessage_B", panel, MessageText(message.text), nullptr);
    dialog.ShowPicture("MessageImageFade_2", MessagePicture(message.picture));
    return dialog;
}

UIMessage_C& ShowDialog(UIMessage_C::Panel panel, Message message) {
    return *UISystem::ShowMessage_C("UIMessage_C", panel, MessageText(message.text), MessagePicture(message.picture));
}

UIMessage_A& ShowTextNotice(std::string_view textId, Picture picture) {
    return *UISystem::ShowMessage("UIMessage_A", UIMessage_A::kNotice, Localize(textId), std::move(picture));
}

void ShowNoInternet(NoticeLife life) {
    auto& notice = ShowNotice(kNoInternet);
    if (life == NoticeLife::OneSecond) notice.AutoCloseMessage(1);
}

// On false the notice has already been asked for, so the caller just has to stop.
bool RequireInternet(NoticeLife life) {
    const bool connected = Shared<DataStorage>().CheckInternet();
    if (!connected) ShowNoInternet(life);
    return connected;
}

}  // namespace pelmora
