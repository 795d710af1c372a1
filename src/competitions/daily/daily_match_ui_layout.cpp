/*
 * Builds the window that DailyMatchUI drives and hands it the handles it needs. The empty state
 * and the offer are both built, and ShowMatch switches on one of them. Crests, shirts, names and
 * the message are filled in there too, once the match data is known.
 */
#include "ads/rewarded_video.h"
#include "competitions/daily/daily_match_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// Lays out one team and stores its widgets under side, which must be 0 for the player or 1 for the
// rival. The two mirror each other: side 0 slides in from -300, side 1 from 300.
void AddSide(Widget pairing, DailyMatchUI& ui, int side) {
    const Widget team = pairing.Column().Width(380).SlideIn(side == 0 ? -300 : 300, 0);
    team.Caption(side == 0 ? "daily-match.you" : "daily-match.rival").Tint(side == 0 ? theme::kGold : theme::kMuted);
    const Widget colours = team.Stack().Size(320, 230);
    colours.Rays(520, (side == 0 ? theme::kRed : theme::kBlue).WithAlpha(0.8f));
    ui.m_TeamShirts[side] = colours.Icon("", 160).At(side == 0 ? Anchor::BottomStart : Anchor::BottomEnd);
    ui.m_TeamIcons[side] = colours.Icon("", 210).At(side == 0 ? Anchor::TopEnd : Anchor::TopStart).Float();
    ui.m_TeamNames[side] = team.Title("", 48);
}

}  // namespace

void BuildDailyMatchUI(Object& root) {
    auto& ui = root.Add<DailyMatchUI>();
    const Widget window =
        Window(Screen(root), "daily-match.title", Style::Compete, {1140, kAuto}, ON_TAP(ui, BtnCancel)).body;
    ui.m_NoMatch = EmptyState(window, "icons/calendar", "daily-match.none");

    const Widget offer = window.Column(18).Width(kFill);
    ui.m_Offer = offer;
    const Widget pairing = offer.Panel(Surface::Well).Size(kFill, 380).AsRow(10);
    // The rays are 520 in size and the panel is 380 high, so they are cut at its edge.
    pairing.As<Element>().clips = true;
    AddSide(pairing, ui, 0);
    pairing.Icon("icons/versus", 190).Pulse();
    AddSide(pairing, ui, 1);
    ui.m_MessageText = offer.Sentence("", 32).Size(kFill, 70);

    const Widget buttons = offer.Row(24);
    const Widget accept = buttons.Button(ON_TAP(ui, BtnAccept), Style::Main, "daily-match.play", VideoIcon()).Pulse();
    // Reads the constant that HandleGetDailyMatch pays, so the button's promise follows the
    // reward.
    accept.Title("", 44).Says(fmt::format("+{}", DailyMatchUI::kRewardCoins)).Margin(16, 0, 0, 0);
    accept.Icon("icons/coin", 56);
    buttons.Button(ON_TAP(ui, BtnCancel), Style::Dark, "common.not-now");
}

}  // namespace pelmora
