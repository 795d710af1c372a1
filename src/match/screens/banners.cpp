/*
 * Copies the sides' and the scorer's pictures from the match into the banners on every frame,
 * whereas the goal's shout is picked once, on creation.
 */
#include "match/screens/banners.h"

#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/soccer_game_control.h"
#include "ui/localization/texts.h"

namespace pelmora {

void MatchStartUI::OnFrame() {
    for (const int side : {0, 1}) {
        m_PlayerImages[side]->picture = AvatarOf(side);
        m_KitImages[side]->picture = SoccerGameControl::m_Main->m_Teams[side]->m_KitData->m_Icon;
        m_PlayerNames[side]->SetText(NameOf(side));
    }
}

void GoalUI::OnCreate() {
    m_MainGoalText->SetText(AnyText(m_GoalText));
}

void GoalUI::OnFrame() {
    // Without a last owner the picture already there stays.
    if (const auto& scorer = Ball::m_Main->m_LastBallOwner) m_Scorrer->picture = scorer->m_PlayerData->m_Icon;
}

const std::string& AnyText(const std::vector<std::string>& ids) {
    return Localize(ids.at(RandomInt(0, static_cast<int>(ids.size()))));
}

}  // namespace pelmora
