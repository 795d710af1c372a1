/*
 * Builds the power selection window: a title, a row with one card for each power in the shared
 * contents, and a round plus button after the cards. Each card is tied to the panel twice, by a
 * tap that carries the power's number and by entries in two lists that hold the card and its
 * badge.
 */
#include "menus/prematch/power_select_panel.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

void AddPowerButton(PowerSelectPanel& panel, Widget row, const item::Power& power) {
    const Widget card = row.TapArea(ON_TAP(panel, BtnPower, power.m_PowerNum)).Size(180, 150);
    auto& button = card.As<Button>();
    button.picture = PictureOf(Surface::Card);
    // Bound anew without the kit's click: a power that cannot be chosen makes no sound.
    button.onClick = {panel, &PowerSelectPanel::BtnPower, power.m_PowerNum};

    const Widget frame = card.Panel(Surface::ChosenCard).Named("img-frame").Fill();
    frame.Icon(PictureOf("round", Style::Go), 50)
        .At(Anchor::TopStart)
        .Margin(-8, -10, 0, 0)
        .Padding(0, 0, 0, 4)
        .Icon("icons/check", 30);

    const Widget content = card.Column().Padding(10, 6, 10, 12);
    content.Icon(power.m_Icon, 96);
    content.Title("", 26).Says(TitleOf(power));
    // Both lists grow by one here, so index i in either means the i-th power of
    // Contents::m_Powers, whereas a tap carries m_PowerNum.
    panel.m_PowerButtons.push_back(card);
    panel.m_PowerCounts.push_back(card.Badge());
}

}  // namespace

Widget AddPowerSelectPanel(Widget parent) {
    const Widget window = parent.Panel(Surface::Window).AsColumn(10).Padding(26, 14, 26, 28);
    auto& panel = window.Add<PowerSelectPanel>();
    window.Title("prematch.powers", 28).Tint(theme::kGold);
    const Widget row = window.Row(18);
    for (const item::Power& power : Shared<Contents>().m_Powers) AddPowerButton(panel, row, power);
    row.RoundButton(ON_TAP(panel, BtnAdd), Style::Go, "icons/plus", 88);
    return window;
}

}  // namespace pelmora
