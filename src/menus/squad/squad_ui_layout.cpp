/*
 * Builds the squad screen and connects its widgets to the SquadUI component. The team's slots,
 * stage and details stand beside the lists, and the purchase window is added over the page. Most
 * widgets are handed over as handles, but those of the purchase window are found by name. Handle
 * arrays are filled by slot, strength row or list number, so the order of building has to agree
 * with the indexes used in SquadUI.
 */
#include "match/screens/tutorials.h"
#include "menus/backdrop/squad_stage.h"
#include "menus/shop/balance_panels.h"
#include "menus/squad/squad_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// Also the distance that the lists slide in from, so they start one full width aside.
constexpr float kListWidth = 740;
constexpr int kListColumns = 4;

struct Strength {
    const char *textId, *icon;
    Color colour;
};

// Rows are tied to m_PowerBase and kStrengthPerLevel by position alone, so a change of order must
// be made in all three.
constexpr std::array<Strength, SquadUI::kStrengths> kStrengthRows{
    {{"squad.shot", "icons/boot", Color::Hex(0xff9a3c)},
     {"squad.speed", "icons/sprint", theme::kGreen},
     {"squad.defence", "icons/shield", Color::Hex(0x58b7ff)}}};

// Called twice: firstBar 0 fills bars 0 to 2 for the details, and kStrengths fills 3 to 5 for the
// purchase panel. ShowStrengths uses the same two offsets.
void AddStrengths(SquadUI& ui, Widget column, int firstBar) {
    for (const auto& [textId, icon, colour] : kStrengthRows) {
        const Widget row = column.Row(8).Size(kFill, 44);
        auto& bar = row.Add<PlayerPowersBar>();
        row.Icon(icon, 40);
        bar.m_LabelText = row.Caption(textId, 27).Width(92).TextAtStart();
        const Widget next = row.Bar({kFill, 28}, colour.WithAlpha(0.35f));
        bar.m_SecondBar = next;
        // The solid bar goes into the same parent as the pale one and after it, so it lies on top.
        // What stays visible of the pale bar is the gain of the next level.
        bar.m_Bar = next.Parent().Image("ui/bar-fill").Fill().Tint(colour);
        bar.m_CountText = row.Title("", 30).Width(50);
        ui.m_PlayerPowerBars.at(firstBar++) = bar;
    }
}

/// Returns the label.
Widget AddTechnique(Widget parent) {
    const Widget row = parent.Row(4);
    row.Icon("icons/bolt", 32);
    // The label starts empty; one caller keeps its handle, the other gives it a name to be found
    // by.
    return row.Caption("", 26).Tint(theme::kGold);
}

void AddSlot(SquadUI& ui, Widget row, int slot) {
    const Widget button = row.TapArea(ON_TAP(ui, BtnSelectTeamPlayer, slot)).Size(kFill, 92);
    // The card takes the dimming of unselected slots. The ring is a separate panel on the same
    // area, so it can be switched on and off without touching that tint.
    ui.m_PlayerImages[slot] = button.Panel(Surface::Card).Fill();
    ui.m_PlayerSelectRings[slot] = button.Panel(Surface::ChosenCard).Fill();
    const Widget face = button.Row(6).Fill().Padding(14, 10);
    ui.m_PlayerHeads[slot] = face.Icon("", 62);
    const Widget words = face.Column().Width(kFill);
    ui.m_PlayerNames[slot] = words.Title("", 26);
    // Slot 0 is the keeper's, so whoever is put there is shown as the keeper.
    words.Caption(slot == 0 ? "squad.keeper" : "squad.outfield", 21).Tint(theme::kMuted);
}

void AddStage(SquadUI& ui, Widget column) {
    const Widget slots = column.Row(8).Width(kFill);
    for (int slot = 0; slot < kSquadSize; ++slot) AddSlot(ui, slots, slot);
    const Widget stage = column.Stack().Fill();
    SquadStage(stage, SquadCustomize::kOwn).Margin(70, 10, 70, 0);
    stage.RoundButton(ON_TAP(ui, BtnPlayerPrevious), Style::Dark, "icons/back", 80).At(Anchor::BottomStart);
    stage.RoundButton(ON_TAP(ui, BtnPlayerNext), Style::Dark, "icons/next", 80).At(Anchor::BottomEnd);
}

void AddUpgrade(SquadUI& ui, Widget parent) {
    // The button and the top-level mark share one place. For the selected footballer
    // UpdatePlayerInfo shows one and hides the other.
    const Widget place = parent.Stack().Size(150, 140);
    const Widget button = place.Plate(ON_TAP(ui, BtnUpgradeLevel), Style::Go).Fill().AsColumn().Padding(12, 6, 12, 20);
    ui.m_UpgradeButton = button;
    button.Title("squad.upgrade", 32);
    const Widget price = button.Row(6);
    price.Icon("icons/gem", 44);
    ui.m_LevelUpPrice = price.Title("", 40);

    const Widget mark = place.Column();
    ui.m_TopLevelMark = mark;
    mark.Icon("icons/crown", 84);
    mark.Title("squad.top-level", 26).Tint(theme::kGold);
}

void AddDetails(SquadUI& ui, Widget column) {
    const Widget panel = column.Panel(Surface::Window).Width(kFill).AsRow(16).Padding(24, 16, 24, 26).SlideIn(0, -260);
    const Widget face = panel.Stack().Size(132, 150);
    face.Icon("ui/glow", 190).Overlay().Tint(theme::kGold.WithAlpha(0.5f));
    ui.m_PlayerIcon = face.Icon("", 128).At(Anchor::Top);
    // The chain ends in Title, so the handle refers to the number on the star and not to the star
    // itself.
    ui.m_PlayerLevel = face.Icon("icons/star", 62)
                           .Overlay()
                           .At(Anchor::BottomStart)
                           .Margin(-14, 0, 0, -8)
                           .Padding(0, 6, 0, 0)
                           .Title("", 30);

    const Widget middle = panel.Column().Width(kFill);
    const Widget heading = middle.Row(12).Size(kFill, 46).Justified(Justify::Spread);
    ui.m_PlayerName = heading.Title("", 34);
    ui.m_PlayerTechnique = AddTechnique(heading);
    AddStrengths(ui, middle, 0);
    AddUpgrade(ui, panel);
}

void AddAccessoryPanel(SquadUI& ui, Widget parent) {
    const auto [heading, cards] = AddListPanel(parent, kListColumns);
    // The component sits on the panel that is hidden, so switching its object on or off shows or
    // hides the heading and cards together.
    auto& accessories = heading.Parent().Shown(false).Add<AccessorySelectPanel>();
    ui.m_AccessoryPanel = accessories;
    // The card area is set while building, so the list can be filled without waiting for a first
    // frame.
    accessories.m_ItemsPanel = cards;
    heading.Icon("icons/glove", 68).Margin(12, 0, 6, 0);
    heading.Title("squad.accessories", 46);
    heading.Spacer();
    heading.RoundButton(ON_TAP(ui, CloseAccessories), Style::Danger, "icons/close", 88);
}

void AddLists(SquadUI& ui, Widget body) {
    const Widget side = body.Stack().Size(kListWidth, kFill).SlideIn(kListWidth, 0);
    const auto [tabs, cards] = AddListPanel(side, kListColumns);
    // The order follows the List enum, whose value picks the tab to highlight.
    ui.m_ListTabs = {AddListTab(tabs, ON_TAP(ui, BtnCharacters), "squad.footballers", "icons/users"),
                     AddListTab(tabs, ON_TAP(ui, BtnKits), "squad.kits", "icons/shirt")};
    // This tab is not kept in m_ListTabs: it opens a panel over the current list and leaves m_List
    // as it is.
    AddListTab(tabs, ON_TAP(ui, BtnAccessories), "squad.accessories", "icons/glove", Style::Clan);
    ui.m_ItemsPanel = cards;
    // Added last to the stack, so that it covers the list when shown.
    AddAccessoryPanel(ui, side);
}

void AddPurchasePanel(SquadUI& ui, Widget screen) {
    const auto [whole, window] = Window(screen, "squad.sign", Style::Main, {940, kAuto}, ON_TAP(ui, BtnBack));
    // The handle is to the whole window and not just its body, so hiding it takes the frame away
    // too.
    ui.m_PurchasePlayerPanel = whole.Shown(false);

    const Widget row = window.Row(28).Width(kFill);
    const Widget face = row.Stack().Size(300, 300);
    face.Rays(440);
    // UpdatePlayerInfo looks up this name and the text names below inside the panel, so they must
    // be spelt the same there.
    face.Icon("", 250).Named("img-player").Float();

    const Widget facts = row.Panel(Surface::Well).Width(kFill).AsColumn(8).Padding(28, 20);
    facts.Title("", 54).Named("text-player-name");
    AddTechnique(facts).TextSize(32).Named("text-player-technique");
    AddStrengths(ui, facts, SquadUI::kStrengths);

    const Widget buy = window.Button(ON_TAP(ui, PurchaseSoccerPanelPlayer), Style::Go, "common.buy").MinSize(400, 0);
    buy.Icon("icons/coin", 56).Margin(14, 0, 0, 0);
    buy.Title("", 44).Named("text-player-price").Tint(theme::kGold);
}

}  // namespace

void BuildSquadUI(Object& root) {
    auto& ui = root.Add<SquadUI>();
    const auto [corner, body] = Page(root, "squad.title", ON_TAP(ui, BtnExit), 0.3f);
    AddBalances(corner);
    const Widget team = body.AsRow(20).Column(8).Fill();
    AddStage(ui, team);
    AddDetails(ui, team);
    AddLists(ui, body);
    // Attached to the root after the page, so that the window lies above the team and the lists.
    AddPurchasePanel(ui, Widget(root));

    root.Add<Tutorial_B>();
    AddHintPicture(Widget(root), "img-tut-1", "hint.squad-places").At(Anchor::Bottom).Margin(0, 0, 0, 36);
    AddHintPicture(Widget(root), "img-tut-2", "hint.squad-upgrade").At(Anchor::Bottom).Margin(0, 0, 0, 36);
}

}  // namespace pelmora
