#include "leftovers/motion.h"

#include "ui/animation/tween.h"

namespace pelmora {

void UIAnimation_Shake_A::OnFrame() {
    Owner().rotation = {0, 0, m_Radius * std::sin(m_Speed * GameTime())};
}

void UIAnimation_Shake_B::OnFrame() {
    Owner().scale = Vec3(1 + m_Radius * std::sin(m_Speed * GameTime()));
}

void UIAnimation_Spin::OnFrame() {
    Owner().rotation = {0, 0, m_Speed * GameTime()};
}

void UIAnim_Start::OnFirstFrame() {
    m_OriginPosition = Owner().position;
    m_StartPosition = m_OriginPosition + m_StartOffset;
    Owner().position = m_StartPosition;
    After(m_Delay, &UIAnim_Start::StartMove);
}

Routine UIAnim_Start::Co_Move() {
    // Easing towards a point past the end is what lets the move arrive.
    constexpr float kAim = 1.1f;
    for (float progress = 0;;) {
        progress += (kAim - progress) * m_Speed * DeltaTime();
        if (progress >= 1) break;
        Owner().position = Lerp(m_StartPosition, m_OriginPosition, progress);
        co_await NextFrame();
    }
    Owner().position = m_OriginPosition;
}

void FadeControl::StartFade(float from, float to) {
    // A fade-in left running would hide the picture in the middle of a fade-out.
    StopRoutines();
    m_FadeImage->SetActive(true);
    Run(Tween(1, [this, from, to](float progress) {
        m_FadeImage->color = Color::Grey(0, Lerp(from, to, progress));
        if (progress == 1 && to == 0) m_FadeImage->SetActive(false);
    }));
}

void ZDepthUpdate::OnFrame() {
    const Vec3 place = Owner().WorldPosition();
    Owner().SetWorldPosition({place.x, place.y, place.y + ZOffset});
}

}  // namespace pelmora
