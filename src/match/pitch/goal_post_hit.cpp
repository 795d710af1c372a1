#include "match/pitch/goal_post_hit.h"

#include "engine/audio/audio_source.h"
#include "match/ball/ball.h"

namespace pelmora {
namespace {

/// How much a knock ripples the net, where a goal is 1.
constexpr float kKnock = 0.4f;

}  // namespace

void GoalPostHit::OnCreate() {
    Owner().Get<Collider>()->onCollision.Subscribe({*this, &GoalPostHit::OnCollision});
}

void GoalPostHit::OnCollision(const Collision& collision) {
    if (collision.other.tag != Ball::kTag) return;
    m_Animator->Ripple(kKnock);
    Owner().Get<AudioSource>()->Play();
}

}  // namespace pelmora
