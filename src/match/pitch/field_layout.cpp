/*
 * Builds a stadium's pitch from the shared PitchGeometry. The scenery comes first, as it supplies
 * the crowd and the nets that the goals ripple. Each goal then gets two round posts, an open
 * outline of net and the Goal component that watches its line, and a closed border runs around it
 * all.
 */
#include "engine/audio/audio_source.h"
#include "match/pitch/field.h"
#include "match/pitch/goal_post_hit.h"
#include "match/scenery/pitch_geometry.h"
#include "match/scenery/stadium.h"

namespace pelmora {
namespace {

constexpr float kBorderBounciness = 0.6f, kPostBounciness = 0.7f;
constexpr float kPostRadius = 6;
/// The net hangs just inside the border and deadens the ball, so that no shot is out of the goal again within a frame.
constexpr float kNetInset = 4;
constexpr float kRoomUnderBar = 50;

/// Only the ball meets the posts and the net; a footballer would catch on them.
Surface FrameSurface(float bounciness) {
    return {.layer = "goal-frame", .ignores = {layer::kFootballer}, .bounciness = bounciness};
}

void AnswerHits(Object& part, std::string_view sound, GoalNet& net) {
    part.Add<AudioSource>(sound);
    // GoalPostHit looks up the collider as it is created and the audio source when struck, so
    // callers add the collider before calling this.
    part.Add<GoalPostHit>().m_Animator = net;
}

Goal& AddGoal(Object& root, int number, GoalNet& net) {
    const auto& pitch = Shared<PitchGeometry>();
    const auto [farPost, nearPost] = pitch.goalLine;
    Object& object = root.AddChild("Goal", {pitch.goalPositions[number], 0});
    // Both goals are built from the same measurements, with the net reaching towards +x; goal 0,
    // on the -x side, is turned round by the mirror.
    object.scale.x = number == 0 ? -1 : 1;

    for (const Vec2 place : pitch.goalLine) {
        Object& post = object.AddChild("Post", {place, 0});
        post.Add<CircleCollider>(kPostRadius, FrameSurface(kPostBounciness));
        AnswerHits(post, "post", net);
    }
    const Vec2 inset(0, kNetInset), depth(pitch.netDepth - kNetInset, 0);
    // Runs from the far post back along the net and forward to the near post. The inset is taken
    // off the depth as well as both sides: a net 60 deep reaches 56.
    std::vector outline{farPost - inset, farPost - inset + depth, nearPost + inset + depth, nearPost + inset};
    Object& netting = object.AddChild("Net");
    // Open ends leave the goal mouth free; joined ones would put a wall across the line.
    // Bounciness 0 stops the ball in the net.
    netting.Add<EdgeCollider>(std::move(outline), EdgeCollider::Ends::Open, FrameSurface(0));
    AnswerHits(netting, "net", net);

    auto& goal = object.Add<Goal>();
    goal.m_Animator = net;
    // The far post comes first because Goal expects the upper end of its line there.
    goal.m_CrossLinePoints = {Vec3(farPost, 0), Vec3(nearPost, 0)};
    // The ball is held 50 below the goal's height, which leaves room to see it under the bar.
    goal.m_RoofHeight = pitch.goalHeight - kRoomUnderBar;
    return goal;
}

}  // namespace

void BuildField(Object& root, std::string_view stadium) {
    const auto& pitch = Shared<PitchGeometry>();
    const StadiumScenery scenery = BuildStadium(root, stadium);

    auto& field = root.Add<Field>();
    field.m_Crowd = scenery.crowd;
    field.m_MinCamBound = pitch.cameraBounds.min;
    field.m_MaxCamBound = pitch.cameraBounds.max;
    field.m_MinPhysBound = pitch.playBounds.min;
    field.m_MaxPhysBound = pitch.playBounds.max;
    // The nets come from the scenery in the same order as the goals, so number 0 must be the -x
    // one in both.
    for (const int number : {0, 1}) field.m_Goals[number] = AddGoal(root, number, *scenery.nets[number]);

    const Surface surface{.layer = layer::kBorder, .ignores = {}, .bounciness = kBorderBounciness};
    // Joined ends close the ring, so a line cast from the centre spot meets it in whatever
    // direction it leaves.
    root.AddChild("Border").Add<EdgeCollider>(pitch.border, EdgeCollider::Ends::Joined, surface);
}

}  // namespace pelmora
