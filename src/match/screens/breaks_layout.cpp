/*
 * Builds the half-time and pause windows. Each adds its component to the root and binds the
 * buttons to that component's methods. The half-time builder also hands over the labels, pictures
 * and button that HalfTimeUI changes later, while the pause menu is complete once built.
 */
#include "ads/native_ad_handler.h"
#include "match/screens/half_time_ui.h"
#include "match/screens/leaving.h"
#include "match/screens/pause_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {

void BuildHalfTimeUI(Object& root) {
    auto& ui = root.Add<HalfTimeUI>();
    const Widget body = Window(Screen(root), "match.half-time", Style::Reward, {1120, kAuto}).body;
    const Widget sides = body.Row(24).Unmirrored();
    const auto addSide = [&](int side) {
        const auto [card, picture, name] = SideCard(sides, side, 170);
        card.SlideIn(side == 0 ? -500 : 500, 0);
        ui.m_PlayerImages[side] = picture;
        ui.m_PlayerNames[side] = name;
    };
    // The order of these calls is the order in the row: side 0, its score, the whistle, the score
    // of side 1, side 1. Each score thus stands beside its own side.
    addSide(0);
    ui.m_Scores[0] = sides.Title("", 140).Width(110);
    const Widget whistle = sides.Stack();
    whistle.Rays(340);
    whistle.Icon("icons/whistle", 140).Float();
    ui.m_Scores[1] = sides.Title("", 140).Width(110);
    addSide(1);

    const Widget note = body.Row(14);
    note.Icon("icons/swap", 48);
    note.Sentence("match.change-ends").Tint(theme::kMuted);
    const Widget resume = body.Button(ON_TAP(ui, BtnResume), Style::Main, "match.second-half", "icons/play");
    // Kept so that BtnResume() can disable the button after the first press.
    ui.m_ResumeBtn = resume.MinSize(440, 0).Shortcut(Key::Enter).Pulse();
    NativeBanner(body);
}

void BuildPauseUI(Object& root) {
    auto& ui = root.Add<PauseUI>();
    const Widget body = Window(Screen(root), "match.paused", Style::Compete, {940, kAuto}).body;
    const Widget row = body.Row(36).Width(kFill);
    const Widget picture = row.Stack().Width(330);
    picture.Rays(440);
    picture.Icon("messages/coach", 290);

    const Widget menu = row.Column(16).Width(kFill);
    menu.Button(ON_TAP(ui, BtnContinue), Style::Go, "common.continue", "icons/play")
        .Size(kFill, 120)
        .Shortcut(Key::Escape);
    menu.Button(ON_TAP(ui, BtnRetry), Style::Compete, "match.retry", "icons/restart").Width(kFill);
    const Widget exit = menu.Button(ON_TAP(ui, BtnExit), Style::Danger, "match.leave", "icons/exit").Width(kFill);
    // The tutorial shows no price on the exit button.
    if (!Shared<GameplayData>().m_TutorialMod) {
        const Widget fee = exit.Panel(Surface::Well).AsRow(6).Padding(14, 4).Margin(14, 0, 0, 0).Unmirrored();
        // Formatted from the constant that ChargeLeavingFee() subtracts, so the label, now -50,
        // follows any change of the fee.
        fee.Title("", 32).Says(fmt::format("-{}", kLeavingFee));
        fee.Icon("icons/coin", 42);
    }
    NativeBanner(body);
}

}  // namespace pelmora
