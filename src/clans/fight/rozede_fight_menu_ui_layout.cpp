/*
 * Builds the clan fight screen and ties it to RozedeFightMenuUI. The builders create widgets,
 * store handles to those that change, and bind the buttons to the component's methods. The page
 * holds the player's clan, the centre and the rival in a row; the windows for the result, the
 * search, the invitation and the pairing are added to the root afterwards. Texts and pictures left
 * empty here are filled in when the component draws the fight.
 */
#include "clans/clan_look.h"
#include "clans/fight/rozede_fight_menu_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr Vec2 kPanelSize{540, 740};

// Builds the same panel for either side, with only the style and the shirt differing. Which clan
// it shows is decided by m_PlayerClan, which the menu sets on its first frame.
ClanMemeberPanel& AddClanPanel(Widget parent, Style style, std::string_view shirt) {
    const Widget window = parent.Panel(Surface::Window).Size(kPanelSize.x, kPanelSize.y).AsColumn(8);
    auto& panel = window.Padding(18, 18, 18, 28).Add<ClanMemeberPanel>();

    const Widget header = window.Image("").Size(kFill, 190).AsRow(4).Padding(6, 4, 20, 18);
    header.As<Image>().picture = PictureOf("plate", style);
    panel.m_Banner = header.Icon("", 160);
    const Widget about = header.Column(4).Width(kFill);
    panel.m_ClanName = about.Name(38).Height(56);
    const Widget points = about.Panel(Surface::Pill).Height(84).MinSize(210, 0).AsRow(14).Padding(24, 0, 24, 4);
    panel.m_ScoreText = points.Title("", 64).Tint(theme::kGold);
    points.Caption("clans.points", 28).Tint(theme::kMuted);

    for (int slot = 0; slot < kClanSize; ++slot) {
        // The names follow the order of MemberRow's fields. The icon is the worn shirt, not the
        // free-place picture beneath it, so hiding it uncovers that picture.
        const auto [row, icon, name] = AddMemberRow(window, slot, shirt);
        panel.m_MemberIcons[slot] = icon;
        panel.m_MemberNameTexts[slot] = name;
        // Every row gets a mark, and UpdateMembers decides which of them show.
        const Widget played = row.Icon("ui/round-go", 58).Padding(0, 0, 0, 5);
        played.Icon("icons/check", 34);
        panel.m_PlayedWithMember[slot] = played;
    }
    return panel;
}

void AddOpponent(RozedeFightMenuUI& ui, Widget body) {
    // The stack lays the rival's panel over a card for an unknown rival. Hiding the panel in
    // ShowOpponent is therefore enough to bring the card back.
    const Widget place = body.Stack().SlideIn(300, 0);
    // At 520 by 716 the card is smaller than the 540 by 740 panel, which can cover it whole.
    const Widget nobody = place.Panel(Surface::Well).Size(kPanelSize.x - 20, kPanelSize.y - 24).AsColumn(10);
    nobody.Icon("clans/banner-unknown", 340).Float();
    nobody.Title("clans.rival", 44).Tint(theme::kMuted);

    ClanMemeberPanel& panel = AddClanPanel(place, Style::Danger, "clans/shirt-rival");
    // Wraps the panel's own object again, so the button joins its column below the member rows and
    // is hidden along with the panel.
    const Widget invite =
        Widget(panel.Owner()).PopIn().Button(ON_TAP(ui, InviteClan), Style::Go, "clans.invite", "icons/swords");
    panel.m_BtnInvite = invite.Width(kFill);
    ui.m_ClanPanels[1] = panel;
}

void AddCentre(RozedeFightMenuUI& ui, Widget body) {
    const Widget centre = body.Column(14).Size(424, kPanelSize.y).Justified(Justify::Spread).Padding(0, 0, 0, 10);
    // The outer stack keeps its height of 72 when ShowFight hides the pill inside it, so the rest
    // of the column does not shift.
    const Widget time = centre.Stack().Height(72).Panel(Surface::Pill).Height(72).AsRow(12).Padding(14, 0, 28, 4);
    time.Icon("icons/clock", 52);
    ui.m_FightTimeText = time.Title("", 34);
    ui.m_FightTimePanel = time;

    const Widget emblem = centre.Stack().PopIn();
    emblem.Rays(560);
    emblem.Icon("clans/fight", 330).Pulse();
    const Widget paper = centre.Panel(Surface::Paper).Size(kFill, 160).Padding(22, 10, 22, 16);
    ui.m_HintText = paper.Sentence("", 28).Tint(theme::kInk);

    // Both buttons fill the same place, as ShowFight never shows them together: the search needs
    // no fight running, the next match needs one.
    const Widget action = centre.Stack().Size(kFill, 120);
    ui.m_SearchButton = action.Button(ON_TAP(ui, BtnFindGroup), Style::Main, "clans.search", "icons/search").Fill();
    const Widget next = action.Button(ON_TAP(ui, BtnNextMatch), Style::Main, "clans.next-match", "icons/play").Fill();
    ui.m_NextMatchButton = next;
    // As a child of the button, the spinner is seen only while the button is, whatever OnFrame
    // sets.
    ui.m_NextMatchLoading = next.Spinner(60).Shown(false);
}

void AddInvitation(RozedeFightMenuUI& ui, Widget screen) {
    const auto [whole, window] = Window(screen, "clans.challenge", Style::Danger, {820, kAuto});
    const Widget emblem = window.Stack();
    emblem.Rays(440);
    emblem.Icon("messages/clan-fight", 240).Pulse();
    ui.m_InvitingClanNmae = window.Name(48).Tint(theme::kGold);
    window.Sentence("clans.challenge-text", 32);
    const Widget buttons = window.Row(24);
    buttons.Button(ON_TAP(ui, BtnAcceptInvite), Style::Go, "clans.accept", "icons/swords");
    buttons.Button(ON_TAP(ui, BtnDeclineInvite), Style::Danger, "common.not-now").Shortcut(Key::Escape);
    // Keeps the outer widget rather than the window, so that switching it takes the entire
    // invitation along. The accept and decline handlers both hide it again.
    ui.m_InvitedPanel = whole.Shown(false);
}

Widget AddVerdict(Widget verdicts, std::string_view picture, std::string_view textId, Color color) {
    const Widget verdict = verdicts.Column();
    verdict.Icon(picture, 220).Pulse();
    verdict.Title(textId, 60).Tint(color);
    return verdict;
}

// Side 0 is the player's clan and side 1 the rival, the order in which ShowResult fills the
// banners and scores.
void AddResultSide(RozedeFightMenuUI& ui, Widget scores, int side, std::string_view textId) {
    const Widget card = scores.Panel(side == 0 ? Surface::ChosenCard : Surface::Card).AsColumn().Padding(20, 16);
    card.Caption(textId, 30);
    ui.m_ResultBanners[side] = card.Icon("", 210);
    ui.m_ResultScores[side] = card.Title("", 84);
}

void AddFightEnd(RozedeFightMenuUI& ui, Widget screen) {
    // Closing this window leaves the screen through BtnExit, which does not mark the reward as
    // taken.
    const auto [whole, window] = Window(screen, "clans.fight-over", Style::Clan, {1120, kAuto}, ON_TAP(ui, BtnExit));
    const Widget scores = window.Row().Width(kFill).Justified(Justify::Spread);
    AddResultSide(ui, scores, 0, "clans.own");
    const Widget verdicts = scores.Stack().Width(480);
    verdicts.Rays(520);
    // The order must match Outcome, win, draw, loss, because ShowResult uses it as the index. The
    // three share one stack, and one is shown at a time.
    ui.m_FightEndTexts = {AddVerdict(verdicts, "icons/trophy", "clans.won", theme::kGold),
                          AddVerdict(verdicts, "icons/swords", "clans.drew", kWhite),
                          AddVerdict(verdicts, "icons/shield", "clans.lost", theme::kMuted)};
    AddResultSide(ui, scores, 1, "clans.rival");

    const Widget collect = window.Button(ON_TAP(ui, BtnGetReward), Style::Main, "clans.collect").Size(480, 116).Pulse();
    collect.Icon("icons/coin", 60);
    ui.m_RewardText = collect.Title("", 50);
    ui.m_FightEndPanel = whole.Shown(false);
}

}  // namespace

void BuildRozedeFightMenuUI(Object& root) {
    // The component has to exist before the builders run, since they store handles in it and bind
    // taps to it.
    auto& ui = root.Add<RozedeFightMenuUI>();
    const Widget body = Page(root, "clans.fight", ON_TAP(ui, BtnExit), 0.92f).body.AsRow(20);
    ui.m_ClanPanels[0] = AddClanPanel(body.Stack().SlideIn(-300, 0), Style::Clan, "clans/shirt-own");
    AddCentre(ui, body);
    AddOpponent(ui, body);

    const Widget screen(root);
    AddFightEnd(ui, screen);
    ui.m_WaitingPanel = WaitingPanel(screen, ON_TAP(ui, BtnStopSearch), "clans.searching");
    AddInvitation(ui, screen);
    // Unlike the search, the pairing is given no handler to stop it.
    ui.m_PairingPanel = WaitingPanel(screen, std::nullopt, "clans.pairing");
}

}  // namespace pelmora
