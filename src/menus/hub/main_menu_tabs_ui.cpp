/*
 * Runs a bar of tabs in the hub's place, with one tab screen open at a time. The first frame
 * removes the hub and opens the starting tab, SelectTab swaps screens, and each late frame checks
 * that the current screen still exists. Once it is gone the bar removes itself, and the hub
 * returns if no other screen is open.
 */
#include "menus/hub/main_menu_tabs_ui.h"

#include "data/list_index.h"
#include "data/sound_gallery.h"
#include "engine/canvas/canvas.h"
#include "menus/hub/main_menu_ui.h"
#include "menus/shop/open_shop.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {
namespace {

// Resting sizes by position in the bar. They are read with `at`, so a seventh button would throw
// until it has a size here.
constexpr std::array kBaseSizes{Vec2(120, 140), Vec2(120, 100), Vec2(120, 100),
                                Vec2(120, 100), Vec2(120, 100), Vec2(100, 90)};
// Added to the resting size: the second tab grows from 120 by 100 to 120 by 120.
constexpr Vec2 kChosenGrowth{0, 20};
constexpr float kRestingIconScale = 0.9f;
constexpr int kBehindOtherScreens = -1;

}  // namespace

void MainMenuTabsUI::OnFirstFrame() {
    UISystem::RemoveUI(MainMenuUI::kName);
    UIData& data = Shared<UIData>();
    // Reading the override also clears it, so it steers one opening only.
    if (std::exchange(data.m_UseOverrideTab, false)) m_CurrentTab = InListOr(data.m_OverrideTabNum, m_TabUIs);
    SelectTab(m_CurrentTab);
}

void MainMenuTabsUI::OnLateFrame() {
    // A null handle, left when ShowUI returned nothing, counts as closed too.
    if (m_CurrentTabObject && !m_CurrentTabObject->IsDestroyed()) return;
    UISystem::RemoveUI(Owner());
    if (UISystem::m_Main->m_UIStack.empty()) UISystem::ShowUI(MainMenuUI::kName);
}

void MainMenuTabsUI::SelectTab(int num) {
    const std::string& screen = m_TabUIs.at(num);
    // The old screen goes first, so tapping the current tab closes and reopens it. The handle is
    // replaced within this call, before OnLateFrame looks at it again.
    if (m_CurrentTabObject) UISystem::RemoveUI(*m_CurrentTabObject);
    m_CurrentTabObject = UISystem::ShowUI(screen);
    if (auto* canvas = m_CurrentTabObject ? m_CurrentTabObject->Find<Canvas>() : nullptr)
        canvas->order = kBehindOtherScreens;

    for (int tab = 0; const auto& button : m_TabButtons) {
        const bool chosen = tab == num;
        // `chosen` must be worked out before this line, because tab++ moves on to the next button
        // here.
        button->layout.size = kBaseSizes.at(tab++) + (chosen ? kChosenGrowth : Vec2(0));
        button->picture = m_TebBtnSprites[chosen ? 1 : 0];
        if (chosen) button->color = kWhite;
        button->Owner().FindObject("img-tabicon")->scale = Vec3(chosen ? 1 : kRestingIconScale);
    }

    m_CurrentTab = num;
    auto* strip = num == kShopTab && m_CurrentTabObject ? m_CurrentTabObject->Find<UITabControl>() : nullptr;
    if (strip) strip->SelectTab(shop_tab::kGems);
    SoundGallery::PlaySound("Button8");
}

}  // namespace pelmora
