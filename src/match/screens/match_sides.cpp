/*
 * Tells the match screens who plays a side, under which name and picture and with what score, and
 * builds the plates that show it. The player's own side is the one equal to m_MyTeam; the other
 * takes the opponent's data, or for its name in the Asia cup the kit of its team.
 */
#include "match/screens/match_sides.h"

#include "match/soccer_game_control.h"
#include "ui/localization/people.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

bool IsOwn(int side) {
    return side == Shared<GameplayData>().m_MyTeam;
}

}  // namespace

const Picture& AvatarOf(int side) {
    return IsOwn(side) ? Shared<PlayerData>().m_PlayerAvatarSprite : OpponentPicture();
}

std::string NameOf(int side) {
    // Checked first, so a nation's title replaces the opponent's name; for the own side it is null
    // and the player's name stands.
    if (const item::Kit* nation = AsiaCupRival(side)) return TitleOf(*nation);
    return IsOwn(side) ? ShownName(Shared<PlayerData>().m_PlayerName) : OpponentName();
}

const item::Kit* AsiaCupRival(int side) {
    if (IsOwn(side) || Shared<GameplayData>().m_MatchMode != MatchModes::AsiaCup) return nullptr;
    return SoccerGameControl::m_Main->m_Teams.at(side)->m_KitData;
}

int ScoreOf(int side) {
    return SoccerGameControl::m_Main->m_Teams.at(side)->m_Score;
}

Widget Tile(Widget parent, Style style) {
    const Widget tile = parent.Image("").Padding(8, 6, 8, 18);
    tile.As<Image>().picture = PictureOf("plate", style);
    return tile;
}

SideCardParts SideCard(Widget parent, int side, float portraitSide) {
    const Widget card = Tile(parent, StyleOf(side)).Width(portraitSide * 1.6f).AsColumn(6).Padding(16, 24, 16, 26);
    return {card, card.Portrait(portraitSide), card.Name(32).Height(46)};
}

}  // namespace pelmora
