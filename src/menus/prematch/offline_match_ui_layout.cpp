#include "menus/backdrop/squad_stage.h"
#include "menus/prematch/offline_match_ui.h"
#include "menus/prematch/power_select_panel.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

void AddSide(OfflineMatchUI& ui, Widget row, int side) {
    const bool own = side == SquadCustomize::kOwn;
    const Widget column = row.Column().Fill().Justified(Justify::End).Shown(own);
    ui.m_PlayerSquads[side] = column;

    const Widget plate = column.Image("").Size(480, 92).Padding(128, 4, 26, 18).SlideIn(own ? -700 : 700, 0);
    plate.As<Image>().picture = PictureOf("plate", own ? Style::Danger : Style::Compete);
    ui.m_PlayerNames[side] = plate.Name(36);
    const Widget logo = plate.Portrait(124);
    logo.Parent().Overlay().At(Anchor::Start).Margin(-8, 0, 0, 8);
    ui.m_PlayerLogos[side] = logo;

    SquadStage(column, side).Height(400).Margin(0, 14, 0, 0);
}

}  // namespace

void BuildOfflineMatchUI(Object& root) {
    auto& ui = root.Add<OfflineMatchUI>();
    const Widget body = Page(root, "prematch.title", ON_TAP(ui, BtnExit), 0.2f).body.AsColumn(4);

    const Widget sides = body.Row().Fill();
    AddSide(ui, sides, SquadCustomize::kOwn);
    const Widget versus = sides.Stack().Size(230, 230).PopIn();
    versus.Rays(560, theme::kGold.WithAlpha(0.55f));
    versus.Icon("icons/versus", 230).Pulse();
    AddSide(ui, sides, SquadCustomize::kOpponent);

    const Widget foot = body.Row(40).SlideIn(0, -280);
    AddPowerSelectPanel(foot);
    const Widget start = foot.Plate(ON_TAP(ui, BtnStartMatch), Style::Main).Size(460, 170).AsRow(18);
    start.Shortcut(Key::Enter).Pulse().Heading("prematch.start", 62);
    start.Icon("icons/whistle", 110);
}

}  // namespace pelmora
