/*
 * Builds the result window and hands its widgets to SoccerEndUI, which fills them in on its first
 * frame. The outcome, already fixed when the component is added, picks a Mood that sets the
 * ribbon, the light and the picture. Inside the window come the two sides around the score, then
 * the earnings, then the ways on.
 */
#include "engine/render/particle_emitter.h"
#include "match/screens/soccer_end_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/offers.h"

namespace pelmora {
namespace {

struct Mood {
    Style ribbon;
    Color light;
    const char* picture;
};

// In the order of Outcome.
constexpr std::array<Mood, 3> kMoods{{
    {Style::Main, theme::kGold.WithAlpha(0.5f), "competitions/trophy"},
    {Style::Reward, kWhite.WithAlpha(0.22f), "messages/friendly-match"},
    {Style::Dark, theme::kBlue.WithAlpha(0.25f), "messages/coach"},
}};

void AddSide(Widget row, int side, SoccerEndUI& ui) {
    const auto [card, picture, name] = SideCard(row, side, 180);
    card.SlideIn(side == 0 ? -600 : 600, 0);
    ui.m_PlayerImages[side] = picture;
    ui.m_PlayerNames[side] = name;
    // The crown goes to the winning side, worked out from the player's: with m_MyTeam 1 and a
    // Loss, side 0 is compared with Loss and gets it. On a draw neither side matches.
    if (ui.m_Outcome != (side == Shared<GameplayData>().m_MyTeam ? Outcome::Win : Outcome::Loss)) return;
    const Widget crown = card.Icon("icons/crown", 104).Overlay().At(Anchor::TopStart).Margin(-14, -46, 0, 0).Float();
    crown.Owner().rotation.z = 20;
}

void AddResult(Widget window, const Mood& mood, SoccerEndUI& ui) {
    // Not mirrored, so side 0 stays on the left, where SlideIn brings it from and where the score
    // text puts its goals.
    const Widget row = window.Row(30).Unmirrored();
    AddSide(row, 0, ui);
    const Widget middle = row.Column(-14).Width(380);
    const Widget picture = middle.Stack();
    picture.Rays(400, mood.light);
    picture.Icon(mood.picture, 200).Pulse();
    ui.m_ScoreText = middle.Title("", 112).Height(126);
    AddSide(row, 1, ui);
}

Widget Earning(Widget row, std::string_view icon, Color color) {
    const Widget earning = row.Row(10).PopIn();
    earning.Icon(icon, 80);
    // Returns the number's label rather than the row, since that is what the component writes to.
    return earning.Title("", 60).Tint(color);
}

void AddEarnings(Widget window, SoccerEndUI& ui) {
    const Widget row = window.Panel(Surface::Well).Size(kFill, 124).AsRow(60);
    ui.m_CoinText = Earning(row, "icons/coin", theme::kGold);
    ui.m_ExperienceText = Earning(row, "icons/star", theme::kGreen);
    ui.m_FreeCoinBtn = row.Button(ON_TAP(ui, BtnFreeCoin), Style::Clan, "end.free-coins", OfferIcon());
}

void AddWaysOn(Widget window, SoccerEndUI& ui) {
    const Widget row = window.Row(24);
    const auto add = [&](Action action, Style style, std::string_view textId, std::string_view icon) {
        return row.Button(std::move(action), style, textId, icon).MinSize(340, 0);
    };
    ui.m_RestartBtn = add(ON_TAP(ui, RestartBtn), Style::Compete, "end.rematch", "icons/restart");
    // Home and continue can share Enter because OfferWaysOn shows just one of them.
    ui.m_HomeBtn = add(ON_TAP(ui, ExtiBtn), Style::Main, "end.home", "icons/home").Shortcut(Key::Enter);
    ui.m_ContinueCupBtn =
        add(ON_TAP(ui, ContinueCupBtn), Style::Main, "common.continue", "icons/trophy").Shortcut(Key::Enter);
}

}  // namespace

void BuildSoccerEndUI(Object& root) {
    auto& ui = root.Add<SoccerEndUI>();
    // ShowSides picks from these ids by outcome and takes the first draw text, so m_DrawTexts must
    // not be empty.
    ui.m_WinTexts = {"end.win-1", "end.win-2", "end.win-3"};
    ui.m_LoseTexts = {"end.loss-1", "end.loss-2", "end.loss-3"};
    ui.m_DrawTexts = {"end.draw"};
    const Mood& mood = kMoods.at(static_cast<std::size_t>(ui.m_Outcome));

    // The top of the screen is left to the experience pop-up.
    const Widget veil = Veil(Screen(root)).Padding(0, 170, 0, 0);
    veil.Rays(2100, mood.light);
    if (ui.m_Outcome == Outcome::Win) AddParticles(veil.Owner(), "confetti");
    const Widget window = veil.Panel(Surface::Window).Width(1140).AsColumn(12).Padding(36, 58, 36, 34).PopIn();
    AddResult(window, mood, ui);
    AddEarnings(window, ui);
    AddWaysOn(window, ui);
    ui.m_EndText = Ribbon(window, "", mood.ribbon);
}

}  // namespace pelmora
