/*
 * Keeps objects in motion by adding a sine, a sawtooth or a steady turn to a pose captured
 * beforehand. UIAnimationLoop, SwingLinear, Swing_A and Spin advance a clock or pose of their own
 * each frame. The TimedLoop family splits the work: the routine started in OnEnable writes m_Lerp,
 * and the subclass's OnFrame turns it into a pose. While HoldsStill is true for the object, none
 * of these clocks advances.
 */
#include "ui/animation/loops.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/scene/wait.h"

namespace pelmora {

void UIAnimationLoop::OnFirstFrame() {
    StartAnim = Owner().Get<UIAnimation>();
    // An entrance that started first has already moved the object away from its resting pose.
    const bool posed = StartAnim && StartAnim->AutoPlay && Owner().scale == Vec3(0);
    // The Scale loop multiplies this value, so taking over a zero scale as the resting size would
    // keep the object at zero.
    InitScale = posed ? StartAnim->InitScale : Owner().scale;
    InitRotation = {0, 0, Owner().rotation.z};
    UIImage = Owner().Get<Image>();
    UIText = Owner().Get<Label>();
    InitColor = UIImage ? UIImage->color : UIText ? UIText->color : kWhite;
}

void UIAnimationLoop::OnFrame() {
    // Until the entrance's Timer is exactly 1, timer stays put too, so the first swing starts near
    // sin(0), close to the resting pose.
    if (!AnimEnable || (StartAnim && StartAnim->Timer != 1) || HoldsStill(Owner())) return;
    timer += Speed * 2 * DeltaTime();
    const float swing = Radius * std::sin(timer);
    if (AnimType == UIAnimationLoopTypes::Scale) Owner().scale = InitScale * (1 + swing);
    if (AnimType == UIAnimationLoopTypes::Rotate) Owner().rotation = InitRotation + Vec3(0, 0, swing);
    if (AnimType == UIAnimationLoopTypes::Alpha && UIImage) {
        // Subtracting Radius keeps the peak at the resting alpha: with alpha 1 and Radius 0.1 it
        // runs between 0.8 and 1.
        UIImage->color = InitColor.WithAlpha(InitColor.a + swing - Radius);
    }
}

void UIAnimationLoop::ResetUIAnim() {
    Owner().scale = InitScale;
    Owner().rotation = InitRotation;
    if (UIImage) UIImage->color = InitColor;
}

void TimedLoop::OnDisable() {
    // OnEnable starts another Co_Loop, so the old one must end here or two routines would write
    // m_Lerp.
    StopRoutines();
    m_Lerp = 0;
}

// The loop keeps time of its own, which stands still while the loop holds still, so that it goes on from where it
// stopped rather than jumping to where the game's clock would have taken it.
Routine TimedLoop::Co_Loop() {
    float time = -m_StartDelay;
    while (true) {
        co_await NextFrame();
        if (!HoldsStill(Owner())) time += DeltaTime();
        if (time < 0) continue;
        // With a run of 1 and a rest of 1, a time of 2.25 wraps to 0.25 and m_Lerp is 0.25, while
        // 1.5 falls in the rest and gives 0. The sum must be above zero.
        time = std::fmod(time, m_Duration + m_LoopDelay);
        m_Lerp = time < m_Duration ? time / m_Duration : 0;
    }
}

void UIAnimLoop_RotateA::OnFrame() {
    constexpr float kWiggle = 10, kFullTurn = 360;
    const bool wiggles = m_Type == 0 || m_Type == 1;
    // At m_Lerp 0.125 the wiggle is at its full 10 degrees. The full turn ends at 360, which looks
    // the same as the 0 of the rest, so nothing jumps.
    Owner().rotation = {0, 0, wiggles ? kWiggle * std::sin(Swing()) : m_Type == 2 ? kFullTurn * m_Lerp : 0};
}

void UiAnim_Loop_ScaleA::OnFrame() {
    const bool across = m_Type == 0 || m_Type == 2, upwards = m_Type == 1 || m_Type == 2;
    Owner().scale = {across ? 1 + m_Radius * std::sin(Swing()) : 1, upwards ? 1 + m_Radius * std::cos(Swing()) : 1, 1};
}

void SwingLinear::OnFrame() {
    if (!m_Swung) m_Swung = GameTime();
    if (HoldsStill(Owner())) return;
    *m_Swung += DeltaTime();
    Owner().position = m_InitPosition + m_Axis * m_Radius * std::sin(m_Speed * *m_Swung);
}

void Swing_A::OnFirstFrame() {
    InitPosition = Owner().WorldPosition();
    Direction = 1;
}

void Swing_A::OnFrame() {
    if ((Direction != 1 && Direction != -1) || HoldsStill(Owner())) return;
    Lerp += Speed * DeltaTime();
    // The factor runs from -0.5 to 0.5, so the whole path is Radius long. Flipping Direction as
    // Lerp returns to 0 gives the same point again, and the way back starts without a jump.
    Owner().SetWorldPosition(InitPosition + Axis * Radius * static_cast<float>(Direction) * (Clamp01(Lerp) - 0.5f));
    if (Lerp < 1) return;
    Lerp = 0;
    Direction = -Direction;
}

void Spin::OnFrame() {
    if (HoldsStill(Owner())) return;
    // glm::mod rounds down, so a negative Speed wraps as well: -10 becomes 350.
    Owner().rotation = glm::mod(Owner().rotation + engine::Direction(Axis) * Speed * DeltaTime(), 360.f);
}

}  // namespace pelmora
