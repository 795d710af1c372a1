/*
 * Plays the arrival of an object in two ways. UIAnimation records the resting pose on its first
 * frame and then steps its own timer, with Pose setting the object somewhere between its starting
 * pose and that rest. The other classes hand a function to Tween and run on real time instead of
 * game time.
 */
#include "ui/animation/entrances.h"

#include "engine/canvas/element.h"
#include "ui/animation/tween.h"
#include "ui/ui_data.h"

namespace pelmora {
namespace {

constexpr float kSlideDistance = 400, kStepPerFrame = 0.04f, kEdgeOn = 90;

}  // namespace

void UIAnimation::OnFirstFrame() {
    Timer = 0;
    InitPosition = Owner().position;
    InitScale = Owner().scale;
    if (!AutoPlay) return;
    // Puts the object at its start before the delay, so it does not show at rest first and then
    // jump.
    Pose(0);
    After(Delay, &UIAnimation::StartAnimation);
}

void UIAnimation::StartAnimation() {
    Play = true;
    Timer = 0;
    Pose(0);
}

void UIAnimation::OnFrame() {
    if (!Play) return;
    // Advances per frame, not per second: at Speed 1 it takes about 25 frames, however long they
    // last.
    Timer = Clamp01(Timer + Speed * kStepPerFrame);
    // Cleared before the last Pose, which still runs in this frame.
    Play = Timer < 1;
    Pose(AnimCurve(Timer));
}

void UIAnimation::Pose(float eased) {
    const Vec3 slide(kSlideDistance * (1 - eased), 0, 0);
    switch (AnimType) {
        case AnimationTypes::SlideInRight: Owner().position = InitPosition + slide; break;
        case AnimationTypes::SlideInLeft: Owner().position = InitPosition - slide; break;
        case AnimationTypes::Grow: Owner().scale = InitScale * eased; break;
        case AnimationTypes::Spin: Owner().rotation = {0, kEdgeOn * (1 - eased), 0}; break;
        // These two kinds leave the object as it is.
        case AnimationTypes::SlideOut:
        case AnimationTypes::Shrink: break;
    }
}

void UIAnimation_FadeIn::OnFirstFrame() {
    const Handle<Element> element = Owner().Get<Element>();
    const auto fade = [element, color = element->color](float progress) {
        // Scales the element's own alpha, so one of 0.5 ends at 0.5, not at 1.
        element->color = color.WithAlpha(color.a * progress);
    };
    Run(Tween(m_AnimSpeed, fade, RealDeltaTime));
}

void UIAnimation_GrowIn::OnFirstFrame() {
    const auto grow = [this](float progress) {
        // Ends at a scale of 1, whatever the object had before.
        Owner().scale = Vec3(progress < 1 ? Shared<UIData>().m_AnimInCurve_2(progress) : 1);
    };
    Run(Tween(m_AnimSpeed, grow, RealDeltaTime));
}

void UIAnimation_MoveIn::OnFirstFrame() {
    const auto move = [this, end = Owner().position](float progress) {
        const Vec3 shift = m_Offset * (progress < 1 ? 1 - Clamp01(Shared<UIData>().m_AnimInCurve_1(progress)) : 0);
        Owner().position = end + shift;
        // The opposite of the shift, so the two add up to the resting place.
        if (auto* element = Owner().Get<Element>()) element->arrivalShift = -Vec2(shift);
    };
    Run(Tween(m_AnimSpeed, move, RealDeltaTime));
}

}  // namespace pelmora
