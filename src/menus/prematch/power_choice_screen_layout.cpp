/*
 * Builds the two sides face to face with the versus mark between them. AddSide makes both, varying
 * colour and direction, and stores the handles under the side's index, where ShowSide later fills
 * them in.
 */
#include "menus/backdrop/squad_stage.h"
#include "menus/prematch/power_choice_screen.h"

namespace pelmora {
namespace {

Widget AddSide(PowerChoiceScreen& ui, Widget row, int side) {
    const bool own = side == SquadCustomize::kOwn;
    const Widget place = row.Stack().Fill();
    // Only this column starts hidden for the opponent, until ShowSide reveals it. The place around
    // it stays active, so the caller can put something there in the meantime.
    const Widget column = place.Column().Fill().Justified(Justify::End).Shown(own);
    ui.m_PlayerSquads[side] = column;

    // The player's plate slides in from -700 and the opponent's from 700, so they come from
    // opposite directions.
    const Widget plate = column.Image("").Size(480, 92).Padding(128, 4, 26, 18).SlideIn(own ? -700 : 700, 0);
    plate.As<Image>().picture = PictureOf("plate", own ? Style::Danger : Style::Compete);
    ui.m_PlayerNames[side] = plate.Name(36);
    const Widget logo = plate.Portrait(124);
    logo.Parent().Overlay().At(Anchor::Start).Margin(-8, 0, 0, 8);
    ui.m_PlayerLogos[side] = logo;

    SquadStage(column, side).Height(400).Margin(0, 14, 0, 0);
    return place;
}

}  // namespace

Widget AddLineUps(PowerChoiceScreen& ui, Widget parent) {
    const Widget sides = parent.Row().Size(1540, kFill);
    AddSide(ui, sides, SquadCustomize::kOwn);
    const Widget versus = sides.Stack().Size(230, 230).At(Anchor::Bottom).Margin(0, 0, 0, 110).PopIn();
    versus.Rays(560, theme::kGold.WithAlpha(0.55f));
    versus.Icon("icons/versus", 230).Pulse();
    return AddSide(ui, sides, SquadCustomize::kOpponent);
}

}  // namespace pelmora
