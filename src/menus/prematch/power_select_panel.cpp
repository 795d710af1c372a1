/*
 * Lets the player choose up to two powers that are in stock. PublishChoice brings the frames and
 * PowerNums in line with each change, while counts and dimming follow the stock on every frame.
 */
#include "menus/prematch/power_select_panel.h"

#include "data/sound_gallery.h"
#include "menus/shop/open_shop.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr float kOutOfStockAlpha = 0.55f;

}  // namespace

void PowerSelectPanel::OnFirstFrame() {
    // Each new panel starts with no choice, which also clears what PowerNums held before.
    m_SelectedPowers = {power::kNone, power::kNone};
    PublishChoice();
    OnFrame();
}

void PowerSelectPanel::OnFrame() {
    for (std::size_t num = 0; num < m_PowerButtons.size(); ++num) {
        const int stock = m_DataStorage.PowerCounts.at(num);
        m_PowerCounts[num]->SetNumber(stock);
        m_PowerButtons[num]->alpha = stock > 0 ? 1 : kOutOfStockAlpha;
    }
}

void PowerSelectPanel::BtnPower(int num) {
    if (m_DataStorage.PowerCounts.at(num) < 1 || IsChosen(num)) return;
    // Choosing A, B and C in turn gives {A, none}, {A, B} and {C, B}. m_Last is then 0, so the
    // next choice replaces B.
    m_Last = m_SelectedPowers[0] == power::kNone ? 0 : m_SelectedPowers[1] == power::kNone ? 1 : 1 - m_Last;
    m_SelectedPowers[m_Last] = num;
    PublishChoice();
    SoundGallery::PlaySound("Btn1");
}

void PowerSelectPanel::BtnAdd() {
    // Called first, because opening the shop closes the screen that holds this panel.
    m_OnLeaveForShop();
    OpenShop(shop_tab::kPowers);
}

void PowerSelectPanel::PublishChoice() {
    for (int num = 0; const auto& button : m_PowerButtons) {
        UISystem::FindImage(button->Owner(), "img-frame")->SetActive(IsChosen(num++));
    }
    m_DataStorage.PowerNums = m_SelectedPowers;
}

}  // namespace pelmora
