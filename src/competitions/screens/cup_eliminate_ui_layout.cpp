/*
 * Builds the notice that a cup is lost: a muted trophy, a sentence, and a button that closes it by
 * tap or by Escape.
 */
#include "competitions/screens/cup_eliminate_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {

void BuildCupEliminateUI(Object& root) {
    auto& ui = root.Add<CupEliminateUI>();
    const Widget window = Window(Screen(root), "competition.lost", Style::Danger, {720, kAuto}).body;
    window.Icon("competitions/trophy", 240).Tint(theme::kMuted);
    window.Sentence("cup.eliminated");
    window.Button(ON_TAP(ui, BtnClose), Style::Main, "common.ok").Shortcut(Key::Escape);
}

}  // namespace pelmora
