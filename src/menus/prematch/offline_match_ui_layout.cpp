/*
 * Lays out the pre-match screen with the two sides above, the powers and the start button below,
 * and a tutorial with its hint picture.
 */
#include "match/screens/tutorials.h"
#include "menus/prematch/offline_match_ui.h"
#include "menus/prematch/power_select_panel.h"
#include "ui/kit/frames.h"

namespace pelmora {

void BuildOfflineMatchUI(Object& root) {
    auto& ui = root.Add<OfflineMatchUI>();
    const Widget body = Page(root, "prematch.title", ON_TAP(ui, BtnExit), 0.3f).body.AsColumn(4);
    AddLineUps(ui, body);

    const Widget foot = body.Row(40).SlideIn(0, -280);
    // The panel has to be somewhere under this root, because HandleGetPowerReward looks for it
    // there to choose the power won.
    AddPowerSelectPanel(foot);
    const Widget start = foot.Plate(ON_TAP(ui, BtnStartMatch), Style::Main).Size(460, 170).AsRow(18);
    start.Shortcut(Key::Enter).Pulse().Heading("prematch.start", 62, theme::kOnMain).AsColumn(12);
    start.Icon("icons/whistle", 110);

    root.Add<Tutorial_C>();
    AddHintPicture(Widget(root), "img-tut-1", "hint.prematch-powers").At(Anchor::Bottom).Margin(0, 0, 0, 250);
}

}  // namespace pelmora
