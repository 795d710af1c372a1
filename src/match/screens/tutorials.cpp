/*
 * Times the training hints with routines that wait for seconds or poll the match each frame.
 * Tutorial_A swaps whole panels as possession changes, and needs m_Tutorials filled before its
 * first frame; the other scripts show named pictures on a fixed timetable.
 */
#include "match/screens/tutorials.h"

#include "data/scene_names.h"
#include "engine/scene/scene.h"
#include "match/ball/ball.h"
#include "match/soccer_game_control.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr float kFirstHintDelay = 3, kShortestShootHint = 1;
constexpr float kPictureSeconds = 5, kFirstPictureDelay = 8, kBetweenPictures = 1, kLingerSeconds = 15;

Routine SideHoldsBall(int side) {
    while (!SoccerGameControl::m_Main->m_Teams.at(side)->m_Attack) co_await NextFrame();
}

Routine BallIsFree() {
    while (Ball::m_Main->m_Player) co_await NextFrame();
}

Routine ShowPicture(Handle<Object> screen, const char* name, float delay) {
    co_await Seconds(delay);
    const Handle<Image> picture = UISystem::FindImage(*screen, name);
    picture->SetActive(true);
    co_await Seconds(kPictureSeconds);
    picture->SetActive(false);
}

}  // namespace

void Tutorial_A::OnFirstFrame() {
    // No panel equals a null handle, so this hides them all.
    ShowOnly(nullptr);
    if (m_GameplayData.m_TutorialMod) Run(Co_Coach());
}

Routine Tutorial_A::Co_Coach() {
    co_await Seconds(kFirstHintDelay);
    ShowOnly(m_Tutorials[kMove]);
    co_await SideHoldsBall(0);
    ShowOnly(m_Tutorials[kPass]);
    co_await BallIsFree();
    ShowOnly(m_Tutorials[kShoot]);
    // The ball is still loose from the pass when this hint appears, so without the pause the next
    // wait could end at once. If a player picks the ball up within the second, the hint stays
    // until he lets go.
    co_await Seconds(kShortestShootHint);
    co_await BallIsFree();
    ShowOnly(nullptr);
    co_await SideHoldsBall(1);
    ShowOnly(m_Tutorials[kTackle]);
    co_await SideHoldsBall(0);
    ShowOnly(m_Tutorials[kDone]);
}

void Tutorial_A::ShowOnly(const Handle<Object>& hint) const {
    for (const auto& panel : m_Tutorials) panel->SetActive(panel == hint);
}

void Tutorial_A::BtnOk() {
    // OnFirstFrame of the match reads this flag, so leaving it set would turn the next match into
    // training as well.
    m_GameplayData.m_TutorialMod = false;
    LoadScene(kMenuScene);
}

void Tutorial_B::OnFirstFrame() {
    Run(ShowPicture(Owner(), "img-tut-1", kFirstPictureDelay));
    // 8 + 5 + 1 = 14 seconds: the first picture shows from 8 to 13, this one from 14 to 19.
    Run(ShowPicture(Owner(), "img-tut-2", kFirstPictureDelay + kPictureSeconds + kBetweenPictures));
}

void Tutorial_C::OnFirstFrame() {
    Run(ShowPicture(Owner(), "img-tut-1", kLingerSeconds));
}

}  // namespace pelmora
