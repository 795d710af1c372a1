/*
 * Plays one-shot effects: a flash, a growth, a shake, fades and flights. Except for DialogUI,
 * which sets off an animator, and AlphaAnim, which steps once a frame, they hand Tween a lambda
 * that maps progress to a pose or colour. Starting values are captured by value when the effect
 * begins, and the closing call with exactly 1 settles the end state.
 */
#include "ui/animation/scripted_effects.h"

#include "engine/animation/animator.h"
#include "ui/animation/tween.h"

namespace pelmora {
namespace {

constexpr float kFadeStep = 0.1f;

}  // namespace

void ScreenLightEffect::StartEffect() {
    constexpr float kSpeed = 3, kPeakAlpha = 0.6f;
    // The colour is captured here and the flash ends on clear white, so SetColor has to come
    // before each coloured flash. Alpha peaks at 0.6 halfway through.
    Run(Tween(kSpeed, [this, color = m_ScreenImage->color](float progress) {
        m_ScreenImage->color =
            progress < 1 ? color.WithAlpha(kPeakAlpha * std::sin(kPi * progress)) : kWhite.WithAlpha(0);
    }));
}

void UIAnim_StartGrow::StartGrow() {
    constexpr float kSpeed = 4;
    Run(Tween(kSpeed, [this](float progress) { Owner().scale = Vec3(progress); }));
}

void CameraShake::StartShake(float time) {
    constexpr float kReach = 20, kRate = 40;
    // Progress gains 1 / time a second, so a time of 0.5 gives speed 2 and ends after half a
    // second. The time must be above zero.
    Run(Tween(1 / time, [this, rest = Owner().position](float progress) {
        Owner().position = rest + Vec3(progress < 1 ? kReach * std::sin(kRate * GameTime()) : 0, 0, 0);
    }));
}

void DialogUI::Show() {
    if (auto* animator = Owner().Get<Animator>()) animator->SetTrigger("Show");
}

void AlphaAnim::StartFadeOut(bool changeActive) {
    m_ChangeActiveOnEnd = changeActive;
    Run(Co_FadeOut());
}

void AlphaAnim::StartFadeIn(bool changeActive) {
    m_ChangeActiveOnEnd = changeActive;
    Run(Co_FadeIn());
}

Routine AlphaAnim::Co_FadeOut() {
    for (float alpha = 1; alpha > 0;) {
        m_CanvasGroup->alpha = alpha -= kFadeStep;
        co_await NextFrame();
    }
    // Steps of 0.1 do not add up exactly in floating point, so the end value is set outright.
    m_CanvasGroup->alpha = 0;
    if (m_ChangeActiveOnEnd) SetActive(false);
}

Routine AlphaAnim::Co_FadeIn() {
    for (float alpha = 0; alpha < 1;) {
        m_CanvasGroup->alpha = alpha += kFadeStep;
        co_await NextFrame();
    }
    m_CanvasGroup->alpha = 1;
}

Routine FadingText::Co_RiseAndFade() {
    constexpr float kSpeed = 2, kRise = 40;
    auto rise = Tween(kSpeed, [this, start = Owner().WorldPosition()](float progress) {
        Owner().SetWorldPosition(start + Vec3(0, kRise * progress, 0));
    });
    auto fade = Tween(kSpeed, [this, color = m_Text->color](float progress) {
        m_Text->color = Lerp(color, kWhite.WithAlpha(0), progress);
    });
    co_await rise;
    co_await fade;
    // Both lambdas use this object, so it may go only after both tweens have ended.
    Owner().Destroy();
}

void ItemMove::OnFirstFrame() {
    constexpr float kSpeed = 3;
    Run(Tween(kSpeed, [this, start = Owner().WorldPosition()](float progress) {
        Owner().SetWorldPosition(start * (1 - progress));
        // The exact comparison holds because Tween passes values below 1 until its last call,
        // which passes 1 itself.
        if (progress == 1) Owner().Destroy();
    }));
}

}  // namespace pelmora
