/*
 * Builds the widgets of the stadium screen and hands the StadiumUI the ones it keeps handles to.
 * The body is a single row: a spacer, the list panel of fixed width, and an overlay with the
 * squad, the free coins and the two current choices. The component is added to the root first,
 * because the tap handlers and both helpers refer to it.
 */
#include "match/screens/tutorials.h"
#include "menus/backdrop/squad_stage.h"
#include "menus/shop/balance_panels.h"
#include "menus/stadium/stadium_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr float kListWidth = 860, kGap = 20;

/// Returns the picture.
Widget AddChoice(Widget row, std::string_view textId, Vec2 size) {
    const Widget card = row.Panel(Surface::Window).AsRow(16).Padding(28, 16, 24, 26);
    card.Title(textId, 34);
    return card.Image("").Size(size.x, size.y);
}

/// Over the room that the row leaves beside the lists, and drawn after them, so that the squad's idle play and the
/// free coins' light lie above the lists and not between their layers.
void AddPreview(StadiumUI& ui, Widget row) {
    Insets room = row.As<Element>().layout.padding;
    // Works on a copy, so the row's own padding stays as it is. With a right padding of 40 the
    // preview would keep 40 + 860 + 20 = 920 clear, which is the lists and one gap.
    room.right += kListWidth + kGap;
    const Widget column = row.Column(12).Overlay().Fill().Margin(room.left, room.top, room.right, room.bottom);
    const Widget stage = column.Stack().Fill();
    SquadStage(stage, SquadCustomize::kOwn).Margin(30, 150, 30, 0);
    ui.m_FreeCoinButton = AddFreeCoinButton(stage).At(Anchor::TopStart);

    const Widget choices = column.Row(16).SlideIn(0, -180);
    ui.m_BallImage = AddChoice(choices, "stadium.ball", {84, 84});
    ui.m_WeatherImage = AddChoice(choices, "stadium.weather", {126, 84});
}

void AddLists(StadiumUI& ui, Widget body) {
    constexpr std::array<std::array<const char*, 2>, StadiumUI::kListCount> kTabs{
        {{"stadium.title", "icons/pitch"}, {"stadium.ball", "icons/ball"}, {"stadium.weather", "icons/weather"}}};
    const auto [tabs, cards] = AddListPanel(body.Stack().Size(kListWidth, kFill).SlideIn(kListWidth, 0), 3);
    for (int list = 0; list < StadiumUI::kListCount; ++list) {
        // The loop index is the List value: it is what a tap passes to UpdateListButtons, and it
        // also picks the caption and the icon.
        ui.m_ListTabs[list] = AddListTab(tabs, ON_TAP(ui, UpdateListButtons, list), kTabs[list][0], kTabs[list][1]);
    }
    ui.m_ItemsPanel = cards;
}

}  // namespace

void BuildStadiumUI(Object& root) {
    auto& ui = root.Add<StadiumUI>();
    const auto [corner, body] = Page(root, "stadium.title", ON_TAP(ui, BtnExit), 0);
    AddBalances(corner);
    const Widget row = body.AsRow(kGap);
    // Takes up the free width and so pushes the lists to the end of the row, the side that
    // AddPreview keeps clear.
    row.Spacer();
    AddLists(ui, row);
    AddPreview(ui, row);

    root.Add<Tutorial_D>();
    AddHintPicture(Widget(root), "img-tut-1", "hint.stadium-tabs").At(Anchor::Bottom).Margin(0, 0, 0, 36);
}

}  // namespace pelmora
