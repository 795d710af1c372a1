/*
 * Builds the inventory page and the small window that tells when an item unlocks. The page gets
 * four cards, each showing how much of one catalogue list is owned, then a shop button and the
 * items panel. Each builder adds its component first, because the buttons' taps are bound to it.
 * The counts and bars are worked out here, during building, from the shared DataStorage.
 */
#include <algorithm>

#include "engine/render/particle_emitter.h"
#include "menus/inventory/inventory_ui.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

/// How much of a catalogue list the player owns.
template <class Items>
void AddCollection(Widget row, std::string_view textId, Picture picture, const Items& items) {
    // Owned is called on each item as the predicate. With 3 of 12 items owned, the card reads
    // "3/12" and the bar is filled to 0.25.
    const auto owned = std::ranges::count_if(items, &ScriptableObjBase::Owned);
    const Widget poster = row.Image("shop/poster-blue").Size(kFill, 440).AsColumn(12).Padding(26, 22, 26, 36);
    poster.Title(textId, 42);
    poster.Icon(std::move(picture), 200).Float();
    poster.Title("").Says(fmt::format("{}/{}", owned, items.size()));
    // Both numbers are cast first, since whole-number division would give 0 for all but a complete
    // list. The list must not be empty, as its size is the divisor.
    poster.Bar({kFill, 30}).As<Image>().fillAmount = static_cast<float>(owned) / static_cast<float>(items.size());
}

void AddItemsPanel(Widget screen) {
    auto& ui = screen.Add<ItemsPanel>();
    const auto [whole, window] = Window(screen, "squad.upgrade", Style::Go, {640, kAuto});
    ui.m_MainItemPanel = whole;
    ui.m_ItemSelectBack = window.Panel(Surface::ChosenCard).Overlay().Size(200, 200);
    ui.m_MainItemPanelImage = window.Icon("icons/boot", 180);
    ui.m_UpgradeParticle = [](Object& root) { AddParticles(root, "technique"); };
    const Widget bar = window.Bar({kFill, 36});
    bar.Add<ItemUpgradeBar>().m_ItemDataBarBack = bar;
    window.Button(ON_TAP(ui, ShowStore), Style::Main, "shop.title", "icons/shop");
}

}  // namespace

void BuildInventoryUI(Object& root) {
    auto& ui = root.Add<InventoryUI>();
    root.Add<Tutorial_Inventory>();
    const auto [corner, body] = Page(root, "inventory.title", ON_TAP(ui, BtnClose));
    AddBalances(corner);

    const auto& saved = Shared<DataStorage>();
    const Contents& all = saved.m_Contents;
    const Widget row = body.AsColumn(36).Row(20).Width(1480).PopIn();
    // Each card's picture is the item the player has saved as chosen, looked up by its number. For
    // the footballers it is the second entry of the saved squad.
    AddCollection(row, "squad.footballers", all.m_Players.at(saved.m_PlayersNumber[1]).m_Icon, all.m_Players);
    AddCollection(row, "squad.kits", all.m_Kits.at(saved.m_KitNumber).m_ShirtIcon, all.m_Kits);
    AddCollection(row, "stadium.title", all.m_Stadiums.at(saved.m_FieldNumber).m_Icon, all.m_Stadiums);
    AddCollection(row, "stadium.ball", all.m_Balls.at(saved.m_BallNumber).m_Icon, all.m_Balls);
    body.Button(ON_TAP(ui, BtnAddCoin), Style::Main, "shop.title", "icons/shop").MinSize(420, 0);
    // Goes on the root and not into the body, so the panel takes no place in the page's column.
    AddItemsPanel(Widget(root));
}

void BuildTimePanel(Object& root) {
    auto& ui = root.Add<TimePanel>();
    const Widget window = Window(Screen(root), "inventory.wait", Style::Reward, {680, kAuto}).body;
    window.Icon("icons/clock", 180).Float();
    window.Sentence("", 34).Says(Localize("inventory.unlocks-in", ui.m_HoursForUnlock));
    // No close tap is passed to Window here, so this one button also answers to Escape.
    window.Button(ON_TAP(ui, BtnClose), Style::Main, "common.ok").Shortcut(Key::Escape);
}

}  // namespace pelmora
