/*
 * Shows one page and lights its button, reading both lists by the same number.
 */
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {

void UITabControl::SelectTab(int num) {
    // A number outside m_Tabs throws here, before any page has changed.
    const auto chosen = m_Tabs.at(num);
    for (const auto& page : m_Tabs) page->SetActive(page == chosen);
    for (const auto& button : m_TabButtons) button->color = Color::Grey(0.6f);
    m_TabButtons.at(num)->color = kWhite;
    m_CurrentTab = num;
}

}  // namespace pelmora
