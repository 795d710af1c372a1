/*
 * Builds the match on the controller's first frame: the pitch, then two linked teams, then their
 * squads and kits. Each step uses what the one before stored: teams take their goals from the
 * field, and squads need m_OtherTeam. The choices come from the shared gameplay, opponent and
 * storage data, which a training match partly overwrites first. The own side is enrolled before
 * the other, whose shirts depend on it.
 */
#include <algorithm>

#include "ads/app_metrica_loging_events.h"
#include "data/asia_cup_squad.h"
#include "engine/scene/scene.h"
#include "match/pitch/field.h"
#include "match/soccer_game_control.h"
#include "match/team/team_creator.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kAsiaCupKit = 10;
constexpr SquadNumbers kTutorialOpponents{11, 3, 4};

/// Shirts closer than this in colour are hard to tell apart at a glance.
constexpr float kLeastShirtContrast = 0.3f;

/// Both sides may bring shirts of one colour: two newcomers online, a player who has changed into a cup rival's, or
/// two red sides. The other side is then seen in whichever change kit stands out most.
int KitToWear(int kit, int ownKit) {
    constexpr std::array kChangeKits{0, 1, 4, 5};
    const auto& kits = Shared<Contents>().m_Kits;
    const item::Kit& own = kits.at(ownKit);
    // Shirts at a contrast of 0.3 or more stay as chosen. At 0.1, say, the side changes into
    // whichever of kits 0, 1, 4 and 5 contrasts most with the own one; the earliest wins a tie.
    if (ShirtContrast(kits.at(kit), own) >= kLeastShirtContrast) return kit;
    return *std::ranges::max_element(kChangeKits, {}, [&](int change) { return ShirtContrast(kits.at(change), own); });
}

/// The side keeps its own kit's crest and name whatever it wears.
void Enrol(TeamControl& team, int kit, int wornKit, const SquadNumbers& squad) {
    const Contents& contents = Shared<Contents>();
    // Both point into the shared Contents, so the team owns neither. They differ when the side has
    // had to change shirts.
    team.m_KitData = &contents.m_Kits.at(kit);
    team.m_WornKit = &contents.m_Kits.at(wornKit);
    for (int i = 0; i < kSquadSize; ++i) team.m_PlayerData[i] = &contents.m_Players.at(squad[i]);

    TeamCreator& creator = *TeamCreator::m_Main;
    // CreateTeam takes no arguments and works from the creator's fields, so these must be set just
    // before it. The worn kit stays there afterwards, and CreateSquads reads it back.
    creator.m_KitNum = wornKit;
    creator.m_PlayerNums = squad;
    team.m_Players = creator.CreateTeam();
}

}  // namespace

void SoccerGameControl::OnFirstFrame() {
    // Comes first because it sets the side and the opponent from which the squads are made.
    if (m_GameplayData.m_TutorialMod) PrepareTutorial();
    UISystem::ShowUI("SoccerInGameUI");
    // Opened after the in-game screen, as its builder needs the joystick to be there.
    if (m_GameplayData.m_TutorialMod) UISystem::ShowUI("TutorialUI_A");

    m_GameState = GameStates::MatchStart;
    // Both flags outlast a match, and the end sequence takes them for a forfeit or a lost
    // opponent, so each match must start with them cleared.
    m_GameplayData.m_GameEnded = m_GameplayData.m_LostConnection = false;
    // The teams don't exist yet. The routine first touches them in StartPlay, 2.5 seconds later,
    // by which time the rest of this method has built them.
    Run(Co_StartMatch());

    m_MatchTime = 0;
    // Single player runs two halves of 45 seconds; other modes play one period of 60.
    m_MatchMaxTime = m_GameplayData.m_GameMode == GameModes::Singleplayer ? kHalfLength : kPeriodLength;
    m_MatchHalfTimeNum = 0;

    CreatePitch();
    CreateTeams();
    CreateSquads();
    if (m_DataStorage.CheckInternet()) ReportStart();
}

void SoccerGameControl::ReportStart() const {
    const GameModes mode = m_GameplayData.m_GameMode;
    const bool standIn = mode == GameModes::MultiplayerAI;
    // The two flags are true and false for Multiplayer, false and true for MultiplayerAI, and both
    // false for Singleplayer.
    AppMetricaLogingEvents::m_Current->SendPlayedGame(!standIn && mode != GameModes::Singleplayer, standIn);
}

// The hints speak to side 0, and nothing else chooses an opponent for them.
void SoccerGameControl::PrepareTutorial() {
    m_GameplayData.m_MyTeam = 0;
    m_GameplayData.m_MatchMode = MatchModes::None;
    // Clears whatever an earlier opponent left before the coach's details go in.
    m_OpponentData = {};
    m_OpponentData.m_PlayerName = Localize("tutorial.coach");
    m_OpponentData.m_PlayerAvatarSprite = FindPicture("portraits/coach");
    // Always a different kit from the player's: 1 if he has kit 0, otherwise 0.
    m_OpponentData.m_KitNum = m_DataStorage.m_KitNumber == 0 ? 1 : 0;
    m_OpponentData.m_PlayersNum = kTutorialOpponents;
}

void SoccerGameControl::CreatePitch() {
    Spawn(m_Content.m_Balls.at(m_GameplayData.m_BallNum).m_BallPrefab);
    m_Goals = Spawn(m_Content.m_Stadiums.at(m_GameplayData.m_FieldNum).m_FieldPrefab).Get<Field>()->m_Goals;
    // HandleGoalTrigger uses a goal's number as its index in m_Goals, so the two must agree.
    m_Goals[0]->m_GoalNumber = 0;
    m_Goals[1]->m_GoalNumber = 1;
    Spawn(m_Content.m_Weathers.at(m_DataStorage.m_WeatherNumber).m_Prefab);
}

void SoccerGameControl::CreateTeams() {
    for (const int number : {0, 1}) {
        auto& team = SceneRoot().AddChild(fmt::format("team-{}", number)).Add<TeamControl>();
        team.m_TeamNum = number;
        team.m_AttackDirection = number == 0 ? 1 : -1;
        team.m_TeamColor = m_Content.m_TeamColors[number];
        // The goal that the team defends; a ball in it counts for the other side.
        // Co_ContinueHalfTime swaps the two.
        team.m_TeamGoal = m_Goals[number];
        m_Teams[number] = team;
    }
    // Linked after the loop, since both teams must exist first.
    m_Teams[0]->m_OtherTeam = m_Teams[1];
    m_Teams[1]->m_OtherTeam = m_Teams[0];
}

void SoccerGameControl::CreateSquads() {
    TeamCreator& creator = *TeamCreator::m_Main;
    // Enrol doesn't touch these four, so setting them once serves for both squads.
    creator.m_GloveNum = m_DataStorage.m_GKGlovesNum;
    creator.m_ShoeNum = m_DataStorage.m_ShoesNum;
    creator.m_ArmNum = m_DataStorage.m_ArmNum;
    creator.m_WrestNum = m_DataStorage.m_WristNum;

    TeamControl &own = OwnTeam(), &other = *own.m_OtherTeam;
    const bool inAsiaCup = m_GameplayData.m_MatchMode == MatchModes::AsiaCup;
    if (inAsiaCup) {
        Enrol(own, kAsiaCupKit, kAsiaCupKit, kAsiaCupSquad);
        // Must follow Enrol, which sets m_KitData itself. The shirts stay kit 10 and only the
        // crest and name become the nation's. Calling an empty std::function would throw, hence
        // the test.
        if (m_AsiaCupKit) own.m_KitData = &m_AsiaCupKit();
    } else {
        Enrol(own, m_DataStorage.m_KitNumber, m_DataStorage.m_KitNumber, m_DataStorage.m_PlayersNumber);
    }
    // Holds kit 10 in the cup and the stored kit otherwise. It has to be read before the next
    // Enrol overwrites it with the other side's.
    const int ownKit = creator.m_KitNum;
    const int otherKit = m_OpponentData.m_KitNum;
    Enrol(other, otherKit, KitToWear(otherKit, ownKit), m_OpponentData.m_PlayersNum);
    if (inAsiaCup && m_AsiaCupRivalKit) other.m_KitData = &m_AsiaCupRivalKit();

    own.m_ControlType = ControlType::Touch;
    other.m_ControlType = m_GameplayData.IsOnline() ? ControlType::Network : ControlType::Computer;
    for (const auto& team : m_Teams) {
        team->SetPlayersInitData();
        // Placed by team number and not by order of creation: with three to a side, team 0 fills
        // places 0 to 2 and team 1 places 3 to 5, whichever is the own side.
        std::ranges::copy(team->m_Players, m_Players.begin() + team->m_TeamNum * kSquadSize);
    }
}

}  // namespace pelmora
