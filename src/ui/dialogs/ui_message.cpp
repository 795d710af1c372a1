/*
 * Runs an open dialog. Its first frame settles which panel, pictures and text are visible, and
 * after that button taps arrive in BtnClick as keywords. BtnClick asks the virtual CallbackFor for
 * the matching callback, calls it and closes the dialog. Subclasses test their own keywords first
 * and pass the rest to their base.
 */
#include "ui/dialogs/ui_message.h"

#include <algorithm>

#include "data/sound_gallery.h"
#include "ui/kit/widget.h"
#include "ui/ui_system.h"

namespace pelmora {

void UIMessage::OnFirstFrame() {
    // The type is an index into the panels: 1 shows the second and hides the rest. A type out of
    // range leaves them as they were built.
    if (m_MessageType >= 0 && m_MessageType < std::ssize(m_ButtonPanels)) {
        for (int type = 0; const auto& panel : m_ButtonPanels) panel->SetActive(type++ == m_MessageType);
    }
    // This must come before the light is decided below, or an image without a picture would count
    // as active and keep the light on.
    if (!m_MessageImage->picture) m_MessageImage->SetActive(false);
    // The first of the pictures is the light behind the others.
    const auto pictures = m_MessageImage->Owner().Parent()->Children();
    pictures.front()->SetActive(std::ranges::any_of(pictures.subspan(1), &Object::IsActive));
    if (m_MessageText->Text().empty()) m_MessageText->SetActive(false);
}

void UIMessage::BtnClick(std::string_view btnType) {
    const Callback<>* callback = CallbackFor(btnType);
    // A keyword without an answer leaves the dialog open. An unset callback still has an address,
    // so its button does get as far as closing.
    if (!callback) return;
    (*callback)();
    CloseMessage();
    if (btnType == "yes") Log("CloseMessaeee");
}

void UIMessage::CloseMessage() {
    UISystem::RemoveUI(Owner());
}

void UIMessage::ShowPicture(std::string_view childName, Picture picture) {
    const Handle<Image> image = UISystem::FindImage(Owner(), childName);
    image->picture = std::move(picture);
    image->SetActive(true);
}

void UIMessage::ShowPortrait(Picture face) {
    constexpr float kFrameOverhang = 16;
    m_MessageImage->picture = std::move(face);
    m_MessageImage->SetActive(true);
    // The negative margin lets the frame reach 16 units past each side, so a 210-unit picture gets
    // a frame 242 across.
    Widget(*m_MessageImage).Image("ui/frame").Overlay().Fill().Margin(-kFrameOverhang);
}

const Callback<>* UIMessage::CallbackFor(std::string_view keyword) const {
    if (keyword == "no") return &f_Clicked_No;
    if (keyword == "ok") return &f_Clicked_OK;
    return keyword == "exit" ? &f_Clicked_Exit : nullptr;
}

const Callback<>* UIQuestion::CallbackFor(std::string_view keyword) const {
    if (keyword == "yes") return &f_Clicked_Yes;
    return keyword == "cancel" ? &f_Clicked_Cancel : UIMessage::CallbackFor(keyword);
}

void UIMessage_B::BtnClick(std::string_view btnType) {
    SoundGallery::PlaySound("pop1");
    UIMessage::BtnClick(btnType);
}

const Callback<>* UIMessage_B::CallbackFor(std::string_view keyword) const {
    if (keyword == "watchvideo") return &f_Clicked_WatchVideoToUnlock;
    // This goes straight to UIMessage, not through UIQuestion, so "yes" and "cancel" find no
    // callback in this dialog.
    return keyword == "updategame" ? &f_Clicked_UpdateGame : UIMessage::CallbackFor(keyword);
}

const Callback<>* UIMessage_C::CallbackFor(std::string_view keyword) const {
    return keyword == "watchvideo" ? &f_Clicked_WatchVideoToUnlock : UIQuestion::CallbackFor(keyword);
}

}  // namespace pelmora
