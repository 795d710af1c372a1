/*
 * Builds a panel with two faces, waiting and failed, and shows one at a time. Show begins with the
 * waiting face, ShowFailure swaps it for the other, and Stop hides both.
 */
#include "backend/store/database_wait.h"

#include "backend/store/db_control.h"
#include "data/sound_gallery.h"
#include "ui/kit/frames.h"

namespace pelmora {

DatabaseWait& DatabaseWait::AddTo(Widget parent, const Action& stop) {
    const Widget panel = parent.Stack().Overlay().Fill().Shown(false);
    auto& wait = panel.Add<DatabaseWait>();
    wait.m_Waiting = WaitingPanel(panel, stop);

    const Widget failed = Veil(panel);
    const Widget window = failed.Panel(Surface::Window).AsColumn(22).MinSize(480, 0).Padding(48, 44);
    window.Icon("icons/warning", 120);
    window.Title("account.failed");
    window.Button(stop, Style::Main, "account.back").Shortcut(Key::Escape);
    wait.m_Failed = failed;
    return wait;
}

void DatabaseWait::Show() {
    // Or Enter would send the form again from behind the panel.
    InputField::m_Focused = nullptr;
    m_Waiting->SetActive(true);
    // Needed when the panel is used again after a failure, which left the other face on.
    m_Failed->SetActive(false);
    SetActive(true);
}

void DatabaseWait::ShowFailure() {
    m_Waiting->SetActive(false);
    m_Failed->SetActive(true);
}

void DatabaseWait::Stop() {
    // The operations aborted next may still lead to ShowFailure, but that only switches the faces
    // inside the hidden panel.
    Hide();
    DbControl::CloseDBConnections();
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
