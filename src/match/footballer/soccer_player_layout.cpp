/*
 * Assembles a footballer on the object it is given. The body, physics, SoccerPlayer and audio
 * source sit on the root itself; the pass line, the ground markers and the direction object become
 * its children. BuildFootballer creates the player before the visuals, because the helpers store
 * what they build in his members.
 */
#include "match/footballer/soccer_player.h"
#include "match/pitch/field.h"
#include "match/scenery/draw_order.h"

namespace pelmora {
namespace {

/// Well within his reach for the ball, so that he can take it off a border and out of a corner.
constexpr float kColliderRadius = 20;

/// The ground is seen at a slant.
constexpr float kGroundSquash = 0.5f;
constexpr Vec3 kArrowStart{60, 0, 0};
constexpr float kDashSpacing = 34, kDashFlow = 70, kPassLineAlpha = 0.7f;

void AddMarker(SoccerPlayer& player, Object& root) {
    player.m_SideMark = AddSprite(root, "markers/side", draw_order::kGroundMarks);
    player.m_Marker = root.AddChild("marker");
    AddSprite(*player.m_Marker, "markers/ring", draw_order::kGroundMarks);
    player.m_ColorRing = AddSprite(root, "markers/band", draw_order::kGroundMarks);

    Object& ground = player.m_Marker->AddChild("ground");
    // The squash sits on the parent of "aim", so an arrow turned within it follows an ellipse: its
    // start, 60 out, lies 60 away sideways but 30 away up the screen.
    ground.scale.y = kGroundSquash;
    player.m_DirectionArrowBase = ground.AddChild("aim");
    Object& arrow =
        AddSprite(*player.m_DirectionArrowBase, "markers/arrow", draw_order::kGroundMarks, kArrowStart).Owner();
    player.m_PowerArrowBase = arrow;
}

LineRenderer& AddPassLine(Object& root) {
    auto& line = root.AddChild("pass-line").Add<LineRenderer>();
    line.dash = FindPicture("markers/dash");
    line.spacing = kDashSpacing;
    line.flow = kDashFlow;
    line.order = draw_order::kGroundMarks;
    line.color = kWhite.WithAlpha(kPassLineAlpha);
    // Hidden until UpdatePassLine finds a target to draw it to.
    line.SetActive(false);
    return line;
}

}  // namespace

void BuildFootballer(Object& root) {
    const Surface surface{.layer = layer::kFootballer, .ignores = {}};
    auto& body = root.Add<Body>(BodySettings{.radius = kColliderRadius, .surface = surface});
    // Hooks run in creation order, and this component's OnFrame clears the movement input. Were
    // the player added first, a Move from his own frame hook would be wiped before a physics step
    // could use it.
    auto& physics = root.Add<SoccerPlayerPhysics>(body);
    auto& player = root.Add<SoccerPlayer>(physics, root.Add<AudioSource>());

    player.m_TargetLine = AddPassLine(root);
    AddMarker(player, root);
    player.m_DirectionBase = root.AddChild("direction");
    player.m_TechniqueParticle = "Effect/technique";
    player.m_Sound_Slide = AudioClip("slide");
}

}  // namespace pelmora
