/*
 * Builds the frame of a competition page: balances in the corner, room for the standings, and a
 * bar of buttons below. The pairing, both verdicts and the buttons are all created here at once,
 * and their handles are stored in the CompetitionUI. Its UpdateGraph then shows those that fit the
 * state of the run and fills in the blank labels and pictures.
 */
#include "competitions/screens/competition_ui.h"
#include "engine/render/particle_emitter.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr Vec2 kBarSize{1544, 156};

void AddPairing(CompetitionUI& ui, Widget bar) {
    const Widget pairing = bar.Row(16).Fill();
    // Both names stretch equally, which keeps the fixed middle column centred however long either
    // name is.
    ui.TeamNames[0] = pairing.Title("", 34).Width(kFill);
    ui.TeamLogos[0] = pairing.Icon("", 104);
    const Widget middle = pairing.Column().Width(190);
    middle.Icon("icons/versus", 70);
    ui.m_RoundText = middle.Title("", 28).Tint(theme::kGold);
    ui.TeamLogos[1] = pairing.Icon("", 104);
    ui.TeamNames[1] = pairing.Title("", 34).Width(kFill);
    ui.m_PairingPanel = pairing;
}

/// A picture beside a large line; returns the column that takes the smaller line.
Widget Verdict(Widget panel, std::string_view picture, std::string_view textId, Color color) {
    // The two children stand side by side because the callers pass a row.
    panel.Icon(picture, 112);
    const Widget lines = panel.Column();
    lines.Title(textId, 54).Tint(color);
    return lines;
}

void AddVerdicts(CompetitionUI& ui, Widget bar) {
    const Widget won = bar.Row(24).Fill();
    Verdict(won, "icons/crown", "competition.won", theme::kGold).Sentence("competition.won-hint", 26);
    AddParticles(won.Owner(), "glitter");
    ui.GetRewardPanel = won;

    // Fills the same stretch of the bar as the prize and the pairing, so these must not be active
    // together. Its sentence stays blank until DescribeLoss supplies it.
    const Widget lost = bar.Row(24).Fill();
    ui.m_LostText = Verdict(lost, "icons/whistle", "competition.lost", theme::kRed).Sentence("", 26);
    ui.LostPanel = lost;
}

}  // namespace

Widget BuildCompetitionPage(CompetitionUI& ui) {
    const auto [corner, body] = Page(ui.Owner(), ui.Competition().TitleId(), ON_TAP(ui, BtnBack), 0.93f);
    AddBalances(corner, Balances::ShowOnly);
    const Widget standings = body.AsColumn(14).Stack().Size(kBarSize.x, 570);

    // Children line up in the order of the calls below: starting over first, then the pairing or a
    // verdict, then the button for the next match or the prize.
    const Widget bar = body.Panel(Surface::Window).Size(kBarSize.x, kBarSize.y).AsRow(20).Padding(28, 10, 28, 18);
    ui.NewLeagueButton = bar.Button(ON_TAP(ui, BtnResetCup), Style::Danger, "competition.start-over", "icons/restart");
    AddPairing(ui, bar.SlideIn(0, -220));
    AddVerdicts(ui, bar);
    ui.NextMatchBtn = bar.Button(ON_TAP(ui, BtnNext), Style::Main, "competition.next", "icons/ball").Pulse();

    const Widget prize = bar.Button(ON_TAP(ui, BtnReward), Style::Main, "competition.claim").Pulse();
    // Printed from the constant that BtnReward pays out, so the button cannot promise another sum.
    prize.Title("", 44).Says(std::to_string(LeagueControl::kPrizeCoins));
    prize.Icon("icons/coin", 56);
    ui.GetRewardBtn = prize;
    return standings;
}

}  // namespace pelmora
