/*
 * Fills a cup's bracket from the rounds played so far and prepares the sides for the next tie.
 * ShowStandings walks the rounds in order while one running slot number carries on from round to
 * round, so it relies on the slots being laid out in that same order. The derived cups differ in
 * the kit they wear and the opponent they name.
 */
#include "competitions/screens/cup_graph_ui.h"

#include "data/asia_cup_squad.h"
#include "menus/squad/wear_kit.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr Color kPastRound{0.4f, 0.4f, 0.4f, 1};

}  // namespace

void CupGraphUI::ShowStandings() {
    KnockoutCup& cup = m_LeagueControl;
    int slot = 0;
    // With m_Level at 1, slots 0 to 7 are drawn as past and 8 to 11 as current. The second bound
    // matters after the final, when m_Level has no round of its own.
    for (int level = 0; level <= cup.m_Level && level < KnockoutCup::kRounds; ++level) {
        for (const LeagueTeamData& team : cup.Round(level)) {
            FillSlot(slot++, cup.KitOf(team), team.m_PlayerTeam, level < cup.m_Level);
        }
    }
    if (cup.IsWon()) FillSlot(kWinnerSlot, Shared<Contents>().m_Kits.at(WinnerKit()), true, false);
    m_Celebration->SetActive(cup.IsWon());
}

void CupGraphUI::FillSlot(int slot, const item::Kit& kit, bool isPlayer, bool isPast) {
    const Slot& parts = m_Slots[slot];
    parts.vacancy->SetActive(false);
    parts.name->SetText(TitleOf(kit));
    parts.name->color = isPast ? theme::kMuted : kWhite;
    parts.card->picture = PictureOf(isPlayer ? Surface::ChosenCard : Surface::Card);
    Image& flag = *ChartTeamFlags[slot];
    flag.SetActive(true);
    flag.picture = kit.m_Icon;
    flag.color = isPast ? kPastRound : kWhite;

    if (!isPlayer) return;
    // Rounds are filled from the first on, so the last call for the player leaves the marker on
    // his furthest slot.
    ChartPlayerTeam->SetParent(parts.card->Owner());
    if (!isPast) return;
    // A past slot of the player's is one he won from, as a lost tie does not raise m_Level.
    for (const auto& line : parts.wayOn) line->color = theme::kGold;
}

std::string CupGraphUI::DescribeLoss() const {
    const KnockoutCup& cup = m_LeagueControl;
    // For the same reason RoundName still gives the round in which he went out.
    return Localize("cup.lost", RoundName(cup), TitleOf(cup.KitOf(cup.m_TeamData2)));
}

// Only the preview changes: the match fields the national side by itself, and the saved squad stays the player's.
void AsiaCupGraphUI::FieldOwnSide() {
    SquadCustomize::Own().ShowSide(WinnerKit(), kAsiaCupSquad);
}

void EuroCupGraphUI::FieldOwnSide() {
    WearKit(WinnerKit());
}

ComputerSide EuroCupGraphUI::NextOpponent() const {
    const item::Kit& nation = m_LeagueControl.KitOf(m_LeagueControl.m_TeamData2);
    // The other cups leave the name out; here the opponent plays under its nation's.
    return {OpponentKit(), RandomSquad(kOpponentFootballers), nation.m_TitleEnglish};
}

}  // namespace pelmora
