/*
 * Plays a match by moving three simulated fingers, which reach the game only as pointer changes
 * reported to Input. At the end of each frame ScriptedPlayer looks at the match, chooses between
 * Attack and Defend by whether the controlled player has the ball, and steers through Thumbs.
 * Thumbs remembers where each finger is and reports only differences, so the same wish can be
 * repeated every frame.
 */
#include "driver/scripted_player.h"

#include "engine/render/screen.h"
#include "match/ball/ball.h"
#include "match/controls/joystick.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr int kFirstPointerId = 20;
/// In shares of the screen, and of its height.
constexpr Vec2 kStickPlace{0.2f, 0.3f};
// On a screen 1000 pixels high the finger moves 80 pixels from the stick's base.
constexpr float kStickTilt = 0.08f;

constexpr float kChargingRange = 620, kTackleRange = 150, kWorthSwitching = 150;
constexpr float kAimFromMiddle = 55;
/// Seconds ahead of a rolling ball that it runs for.
constexpr float kAnticipation = 0.25f;

using Button = Thumbs::Button;

}  // namespace

Thumbs::~Thumbs() {
    LetGo();
}

void Thumbs::LetGo() {
    Steer(Vec2(0));
    Press(Button::None);
    Sprint(false);
}

void Thumbs::Steer(Vec2 direction) {
    if (direction == Vec2(0)) return Place(kStickFinger, std::nullopt);
    // The stick's base is where the finger lands.
    const Vec2 tilt = m_Fingers[kStickFinger] ? Direction(direction) * kStickTilt * ScreenSize().y : Vec2(0);
    Place(kStickFinger, kStickPlace * ScreenSize() + tilt);
}

void Thumbs::Press(Button button) {
    // Holding a button is one touch, however often it is asked for. Going straight from one button
    // to another slides the finger across without lifting it.
    if (std::exchange(m_Pressing, button) == button) return;
    if (button == Button::None) return Place(kButtonFinger, std::nullopt);
    const Joystick& joystick = *Joystick::GeneralJoystick;
    const auto& pressed = button == Button::Action ? joystick.ButtonA
                          : button == Button::Pass ? joystick.ButtonB
                                                   : joystick.ButtonD;
    Place(kButtonFinger, pressed->Centre());
}

void Thumbs::Sprint(bool sprinting) {
    if (sprinting == m_Fingers[kSprintFinger].has_value()) return;
    Place(kSprintFinger, sprinting ? std::optional(Joystick::GeneralJoystick->ButtonC->Centre()) : std::nullopt);
}

void Thumbs::Place(Finger finger, std::optional<Vec2> pixel) {
    const auto before = std::exchange(m_Fingers[finger], pixel);
    if (before == pixel) return;
    // A lifted finger is reported where it last was. If pixel is empty here, before holds a value,
    // as two empty ones are equal and have returned above.
    Shared<Input>().Report(Input::PointerChange{kFirstPointerId + finger, pixel ? *pixel : *before, pixel.has_value()});
}

void ScriptedPlayer::EndFrame() {
    const SoccerGameControl* match = SoccerGameControl::m_Main.Get();
    // Lifting the fingers here keeps a press from lasting through a pause, a goal or half time.
    if (!match || match->m_GameState != GameStates::Match || match->Pause) return m_Thumbs.LetGo();
    const SoccerPlayer& player = match->OwnTeam().ControlledPlayer();
    player.m_OwnBall ? Attack(player) : Defend(player);
}

void ScriptedPlayer::Attack(const SoccerPlayer& player) {
    if (player.IsGoalKeeper()) return Tap(Button::Pass);

    const TeamControl& team = *player.m_Team;
    const Vec3 keeper = team.m_OtherTeam->m_Players[0]->Position();
    // Aims 55 units off the middle of the goal, away from the keeper: with the keeper at y 30 and
    // the player at y 10, the aim is the side of lower y.
    const Vec3 aim =
        team.AttackedGoal() + Vec3(0, keeper.y > player.Position().y ? -kAimFromMiddle : kAimFromMiddle, 0);
    m_Thumbs.Steer(aim - player.Position());
    m_Thumbs.Sprint(player.m_SprintCharge > 0.2f);

    if (player.DistanceTo(aim) > kChargingRange || !player.m_CanShoot) {
        m_Thumbs.Press(Button::None);
    } else if (player.HasTechnique() && player.m_PowerCharge == 1) {
        Tap(Button::Technique);
    } else {
        // Held from frame to frame, unlike a Tap, until the aim is out of range or m_CanShoot
        // turns false.
        m_Thumbs.Press(Button::Action);
    }
}

void ScriptedPlayer::Defend(const SoccerPlayer& player) {
    const Ball& ball = *Ball::m_Main;
    const Vec3 target = ball.Position() + Vec3(ball.m_Body->Velocity() * kAnticipation, 0);
    const float distance = player.DistanceTo(target);
    m_Thumbs.Steer(target - player.Position());
    m_Thumbs.Sprint(false);

    // Changes player only for a clear gain: at 500 units from the target, the partner has to be
    // nearer than 350. The margin prevents switching to and fro between two players at similar
    // distances.
    if (player.IsGoalKeeper() || player.Partner().DistanceTo(target) < distance - kWorthSwitching) {
        Tap(Button::Pass);
    } else if (ball.m_Player && ball.m_CanGetFromOther && distance < kTackleRange) {
        Tap(Button::Action);
    } else {
        m_Thumbs.Press(Button::None);
    }
}

// Called every frame, this presses on one and lifts on the next, because a button that stays down
// counts as a single press. If another button is down, that one is lifted first.
void ScriptedPlayer::Tap(Button button) {
    m_Thumbs.Press(m_Thumbs.Pressing() == Button::None ? button : Button::None);
}

}  // namespace pelmora
