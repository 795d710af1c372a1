/*
 * Sets the alert marks on the progress screen's tabs when it opens.
 */
#include "menus/progression/progress_screens.h"

namespace pelmora {

void PlayerProgressUI::UpdateTabAlertsProgress() {
    // Nothing on either tab waits to be collected.
    constexpr std::array kAlertCounts{0, 0};
    // Entry N belongs to tab button N, and at() throws if the layout made fewer tabs than there
    // are counts.
    for (std::size_t tab = 0; tab < kAlertCounts.size(); ++tab) {
        const Object& button = m_CurrentTabControl->m_TabButtons.at(tab)->Owner();
        const int count = kAlertCounts[tab];
        UISystem::FindImage(button, "img-alert")->SetActive(count > 0);
        UISystem::FindText(button, "text-alert-count")->SetText(count > 0 ? std::to_string(count) : "");
    }
}

}  // namespace pelmora
