#include "match/match_scene.h"

#include "match/ball/ball.h"
#include "match/controls/joystick.h"
#include "match/pitch/camera_control.h"
#include "match/pitch/field.h"
#include "match/powers/powers_control.h"
#include "match/screens/screen_names_control.h"
#include "match/team/team_creator.h"

namespace pelmora {
namespace {

/// Footballers stand up from the ground that the camera follows, and the scoreboard hangs above them.
constexpr Vec3 kHeadRoom{0, 78, 0};

}  // namespace

void AddMatchTemplates(Templates& templates) {
    const Contents& contents = Shared<Contents>();
    templates.Add("Footballer", BuildFootballer);
    for (const item::Stadium& stadium : contents.m_Stadiums) {
        templates.Add(stadium.m_FieldPrefab, [id = stadium.m_ItemID](Object& root) { BuildField(root, id); });
    }
    for (const item::Ball& ball : contents.m_Balls) {
        templates.Add(ball.m_BallPrefab, [picture = ball.m_Icon](Object& root) { BuildBall(root, picture); });
    }
}

// Hooks run in creation order: the controller builds the pitch before the camera measures it, and the controls are
// read before the sides and footballers that the controller creates.
SoccerGameControl& BuildMatch(Object& root) {
    Object& controller = root.AddChild("SoccerGameControl");
    auto& match = controller.Add<SoccerGameControl>();
    match.m_GoalSound = controller.Add<AudioSource>("goal");
    controller.Add<TeamCreator>();
    controller.Add<PowersControl>();

    Object& camera = root.AddChild("Camera", {0, 0, CameraControl::kDepth});
    camera.Add<CameraControl>(camera.AddChild("Lens", kHeadRoom).Add<Camera>());

    Instantiate(BuildScreenNames, "ScreenNames", root);
    Instantiate(BuildJoystick, "Joystick", root);

    auto& crowd = root.AddChild("CrowdNoise").Add<AudioSource>("crowd");
    crowd.loop = crowd.playOnFirstFrame = true;
    return match;
}

}  // namespace pelmora
