/*
 * Runs small components of the playing field that do not call one another. The bomb and the drag
 * stick work frame by frame, while the others mostly wait for a call. A bomb lights its fuse in
 * its first frame, pulses while the fuse burns, then removes the barriers in reach and itself. The
 * stick turns one pointer into a direction that others read from TouchControl.
 */
#include "leftovers/gameplay.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "ui/animation/tween.h"

namespace pelmora {
namespace {

constexpr float kFuseSeconds = 3, kCarriedFuseSeconds = 6, kCarryAgainSeconds = 2;
constexpr float kBlastRadius = 4, kBlastSeconds = 4;
constexpr float kLastPulseRate = 12, kPulseDepth = 0.2f;
constexpr Vec3 kPulseShape{0.3f, 1.1f, 0.3f};

/// The share of the screen's width that makes a full push.
constexpr float kStickReach = 0.05f;
constexpr float kStickFollowSpeed = 0.5f;

/// Where the only finger is, or else the held mouse.
std::optional<Vec2> SteeringPoint() {
    std::optional<Vec2> mouse, finger;
    int fingers = 0;
    for (const Pointer& pointer : Shared<Input>().Pointers()) {
        if (pointer.id == kMousePointer) {
            mouse = pointer.position;
        } else {
            finger = pointer.position;
            ++fingers;
        }
    }
    return fingers == 1 ? finger : mouse;
}

}  // namespace

void Bomb::OnFirstFrame() {
    m_Countdown = kFuseSeconds;
    m_Activated = true;
    InitScale = Owner().scale;
}

void Bomb::OnFrame() {
    if (!m_Activated) return;
    m_Countdown -= DeltaTime();
    // Each frame starts from InitScale, so the swings never add up. The factor on the time climbs
    // from 12 - 3 = 9 to 12 as the fuse burns down, and the height swings by 0.2 * 1.1 = 0.22.
    Owner().scale = InitScale + kPulseShape * kPulseDepth * std::sin(GameTime() * (kLastPulseRate - m_Countdown));
    if (m_Countdown <= 0) Explode();
}

void Bomb::Explode() {
    const Vec3 place = Owner().WorldPosition();
    // The effect is an object of its own, so it plays on after the bomb is gone.
    if (!m_ExplodeParticle.empty()) Spawn(m_ExplodeParticle, place).DestroyAfter(kBlastSeconds);
    for (Object* hit : Shared<Physics>().Overlapping(place, kBlastRadius)) {
        if (hit->tag == "Barrier") hit->Destroy();
    }
    Owner().Destroy();
}

// A fuse that already burns keeps its remaining time, so picking up a lit bomb gains no seconds.
void Bomb::StartCarry() {
    if (m_Carried) return;
    m_Carried = true;
    if (m_Activated) return;
    m_Activated = true;
    m_Countdown = kCarriedFuseSeconds;
}

void Bomb::Release() {
    m_Carried = false;
    m_CanCarryDelay = kCarryAgainSeconds;
}

void HitGlowControl::OnFirstFrame() {
    m_MainRenderer = Owner().Get<SpriteRenderer>();
    // Remembered before any glow, as this is the colour that SetOriginal() brings back.
    if (m_MainRenderer) m_OriginalMat = m_MainRenderer->color;
}

void HitGlowControl::SetGlow() {
    if (m_MainRenderer) m_MainRenderer->color = m_GlowMaterial;
}

void HitGlowControl::SetOriginal() {
    if (m_MainRenderer) m_MainRenderer->color = m_OriginalMat;
}

void GameSpeedControl::ToggleSpeed() {
    constexpr float kNormal = 1, kBrisk = 1.5f, kDouble = 2;
    // Comparing with == is exact here, since 1, 1.5 and 2 have exact float values. Any other speed
    // is left as it is.
    if (m_Speed == kNormal) {
        m_Speed = kBrisk;
    } else if (m_Speed == kBrisk) {
        m_Speed = kDouble;
    } else if (m_Speed == kDouble) {
        m_Speed = kNormal;
    }
}

void TouchControl::OnFrame() {
    const std::optional<Vec2> point = SteeringPoint();
    m_IsTouching = point.has_value();
    m_Tabed = m_IsTouching && !m_Touched;
    m_Touched = m_IsTouching;
    if (!point) {
        m_InputDirection = Vec3(0);
        return;
    }
    v_CurrentPosition = Vec3(*point, 0);
    // The stick's centre starts under the finger, so the first frame of a touch gives no push.
    if (m_Tabed) v_InitPosition = v_CurrentPosition;
    // On a screen 1000 wide, 50 is a full push: a drag of 25 gives a length of 0.5, and one of 80
    // gives 1.6, which is cut to 1.
    m_InputDirection = (v_CurrentPosition - v_InitPosition) / (kStickReach * ScreenSize().x);
    if (glm::length(m_InputDirection) > 1) m_InputDirection = Direction(m_InputDirection);
    // Moves after the direction is taken. The centre closes about half of the gap in a second, so
    // a finger held still slowly loses its push.
    v_InitPosition = Lerp(v_InitPosition, v_CurrentPosition, kStickFollowSpeed * DeltaTime());
}

void BarnCustomizeSystem::UpdateBarn() {
    if (m_BarnObject) m_BarnObject->Destroy();
}

void BarnCustomizeSystem::UpdateDecor() {
    if (m_DecorObject) m_DecorObject->Destroy();
}

void BarnCustomizeSystem::UpdateFlag() {
    if (m_FlagObject) m_FlagObject->Destroy();
}

void BarnCustomizeSystem::Updatelooks() {
    m_UseAnimation = false;
    UpdateBarn();
    UpdateDecor();
    UpdateFlag();
    m_UseAnimation = true;
}

Routine BarnCustomizeSystem::Co_GrowObj(Handle<Object> object) {
    constexpr float kGrowthSpeed = 4;
    return Tween(kGrowthSpeed, [object](float size) {
        // Tested at every step, because the object may be destroyed while it grows.
        if (object) object->scale = Vec3(size);
    });
}

}  // namespace pelmora
