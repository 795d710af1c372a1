/*
 * Builds the competitions page: a row of cards, then the team pick windows and the unlock panel,
 * all hidden until a handler shows them. The cards are wired to LeaguesUI before those panels
 * exist, which works because the handlers read the panel handles when tapped. Texts and locks that
 * change are left to ShowStates, which finds them through m_Cards.
 */
#include "competitions/hub/leagues_ui.h"
#include "competitions/hub/unlock_cup_panel.h"
#include "menus/shop/balance_panels.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

using PickAction = std::function<Action(int pick)>;

// Takes a kit number, not a place in a team list; callers translate a pick first.
const item::Kit& KitAt(int number) {
    return Shared<Contents>().m_Kits.at(number);
}

void AddCard(LeaguesUI& ui, Widget row, Action action, const LeagueControl& competition, Style style) {
    // Counts the cards already added, so each one starts higher than the last: the first drops
    // from 200, the fifth from 200 + 120 * 4 = 680. The card must therefore be pushed to m_Cards
    // after this.
    const float drop = 200 + 120.f * static_cast<float>(ui.m_Cards.size());
    const Widget card = row.Plate(std::move(action), style).Size(294, 620).AsColumn(10).Padding(18, 26, 18, 38);
    const Widget emblem = card.SlideIn(0, -drop).Stack().Fill();
    emblem.Rays(290, kWhite.WithAlpha(0.4f));
    emblem.Icon(competition.m_LeagueLogo, 240).Float();
    const Widget lock = emblem.Icon("icons/lock", 84).Overlay().At(Anchor::BottomEnd);

    card.Stack().Size(kFill, 96).Heading(competition.TitleId(), 46, theme::kInk);
    card.Title(competition.m_TableOnly ? "league.format" : "cup.format", 26);
    const Widget prize = card.Row(8);
    prize.Title("competition.prize", 28);
    prize.Icon("icons/coin", 48);
    prize.Title("", 40).Says(std::to_string(LeagueControl::kPrizeCoins)).Tint(theme::kGold);
    const Widget state = card.Panel(Surface::Pill).Size(kFill, 70).Padding(18, 0, 18, 4).Title("", 32);
    // Keeps the address of the competition, so the argument must be one that outlives the screen,
    // as those in the shared collection do.
    ui.m_Cards.push_back({&competition, state, lock});
}

// Builds a pick window that starts hidden. All such windows share BtnCloseTeamPanel, which hides
// the three of them together.
WindowParts PickWindow(LeaguesUI& ui, Widget screen, std::string_view titleId, Style style) {
    const WindowParts window = Window(screen, titleId, style, Vec2(kAuto), ON_TAP(ui, BtnCloseTeamPanel));
    window.whole.Shown(false);
    return window;
}

Widget AddClubPick(LeaguesUI& ui, Widget screen, const LeagueControl& league, Style style, const PickAction& action) {
    const auto [whole, body] = PickWindow(ui, screen, "league.pick", style);
    const Widget grid = body.Grid(16, 3);
    for (int pick = 0; pick < std::ssize(league.m_MainTeams); ++pick) {
        // The card shows the kit, but its action carries the place in m_MainTeams, and StartLeague
        // stores that place as m_PlayerTeamID. Reordering m_MainTeams would change what a saved
        // number means.
        const item::Kit& kit = KitAt(league.m_MainTeams[pick]);
        const Widget card = grid.Card(action(pick)).Size(400, 290).AsColumn(2).Padding(16, 12, 16, 14);
        const Widget colours = card.Row(14);
        colours.Icon(kit.m_Icon, 136);
        colours.Icon(kit.m_ShirtIcon, 120);
        card.Title("", 36).Says(TitleOf(kit));
        const Widget squad = card.Row(10);
        for (const int footballer : kit.m_DefaultPlayers) {
            squad.Icon(Shared<Contents>().m_Players.at(footballer).m_Icon, 68);
        }
    }
    // The whole window is returned rather than its body, since it is what gets shown and hidden.
    return whole;
}

Widget AddNationPick(LeaguesUI& ui, Widget screen) {
    const auto [whole, body] = PickWindow(ui, screen, "cup.pick", Style::Compete);
    // The 24 nations fill three rows of eight.
    const Widget grid = body.Grid(10, 8);
    const auto& nations = LeagueControl_EuroCup::kNations;
    for (int pick = 0; pick < std::ssize(nations); ++pick) {
        const item::Kit& kit = KitAt(nations[pick]);
        // Passes the place in kNations; BtnEuroCupTeam looks up the same array, so picture and
        // choice agree.
        const Widget card = grid.Card(ON_TAP(ui, BtnEuroCupTeam, pick)).Size(164, 186).AsColumn(2).Padding(10);
        card.Icon(kit.m_Icon, 112);
        card.Title("", 28).Says(TitleOf(kit));
    }
    return whole;
}

}  // namespace

void BuildLeaguesUI(Object& root) {
    auto& ui = root.Add<LeaguesUI>();
    const auto [corner, body] = Page(root, "hub.leagues", ON_TAP(ui, BtnBack), 0.8f);
    AddBalances(corner);

    const Widget row = body.Row(18);
    AddCard(ui, row, ON_TAP(ui, BtnIranCup), ui.m_OfflineIranCupControl, Style::Go);
    AddCard(ui, row, ON_TAP(ui, BtnEnglishCup), ui.m_OfflineEnglishCupControl, Style::Clan);
    AddCard(ui, row, ON_TAP(ui, BtnEuroCup), ui.m_OfflineEuroCupControl, Style::Compete);
    AddCard(ui, row, ON_TAP(ui, BtnAsiaCup), ui.m_OfflineAsiaCupControl, Style::Danger);
    AddCard(ui, row, ON_TAP(ui, BtnOfflineCup), ui.m_OfflineCup, Style::Reward);

    const Widget screen(root);
    ui.m_IranLeagueTeamPanel = AddClubPick(ui, screen, ui.m_OfflineIranCupControl, Style::Go,
                                           [&](int pick) { return ON_TAP(ui, BtnIranTeam, pick); });
    ui.m_EnglishLeagueTeamPanel = AddClubPick(ui, screen, ui.m_OfflineEnglishCupControl, Style::Clan,
                                              [&](int pick) { return ON_TAP(ui, BtnEnglishTeam, pick); });
    ui.m_EuroCupTeamPanel = AddNationPick(ui, screen);
    ui.m_UnlockCupPanel = AddUnlockCupPanel(screen);
}

}  // namespace pelmora
