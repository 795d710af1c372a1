/*
 * Builds the inventory page with its hidden item window, and the separate window for waiting
 * times. Each component is added before its buttons, since ON_TAP ties them to it.
 */
#include "engine/render/particle_emitter.h"
#include "leftovers/inventory_ui.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

void AddItemsPanel(Widget screen) {
    // Added to the screen and not to the window, which its first frame switches off.
    auto& ui = screen.Add<ItemsPanel>();
    const auto [whole, window] = Window(screen, "squad.upgrade", Style::Go, {640, kAuto});
    ui.m_MainItemPanel = whole;
    ui.m_ItemSelectBack = window.Panel(Surface::ChosenCard).Overlay().Size(200, 200);
    ui.m_MainItemPanelImage = window.Icon("icons/boot", 180);
    // Runs for each new effect, with the fresh object as `root`, so it captures nothing.
    ui.m_UpgradeParticle = [](Object& root) { AddParticles(root, "technique"); };
    const Widget bar = window.Bar({kFill, 36});
    // The same bar carries the component and is what ResetBar() empties.
    bar.Add<ItemUpgradeBar>().m_ItemDataBarBack = bar;
    window.Button(ON_TAP(ui, ShowStore), Style::Main, "shop.title", "icons/shop");
}

}  // namespace

void BuildInventoryUI(Object& root) {
    auto& ui = root.Add<InventoryUI>();
    root.Add<Tutorial_Inventory>();
    const auto [corner, body] = Page(root, "inventory.title", ON_TAP(ui, BtnClose));
    AddBalances(corner);
    body.Button(ON_TAP(ui, BtnAddCoin), Style::Main, "shop.title", "icons/shop").MinSize(420, 0);
    AddItemsPanel(Widget(root));
}

void BuildTimePanel(Object& root) {
    auto& ui = root.Add<TimePanel>();
    const Widget window = Window(Screen(root), "inventory.wait", Style::Reward, {680, kAuto}).body;
    window.Icon("icons/clock", 180).Float();
    window.Sentence("", 34).Says(Localize("inventory.unlocks-in", ui.m_HoursForUnlock));
    window.Button(ON_TAP(ui, BtnClose), Style::Main, "common.ok").Shortcut(Key::Escape);
}

}  // namespace pelmora
