/*
 * Turns each animation into a function of progress from 0 to 1 and lets Animate run it as a Tween
 * on the shared m_Main component, which must therefore exist before the first call. Nothing here
 * stops an earlier animation of the same object.
 */
#include "ui/animation/base_script_anim.h"

#include "ui/animation/tween.h"

namespace pelmora {

void BaseScriptAnim::Animate(Object& target, float time, std::function<void(float)> apply) {
    // Tween takes a rate, so 0.25 seconds becomes 4 per second, and time must be above zero. The
    // functions hold plain references, which is why the handle is tested before each use.
    m_Main->Run(Tween(1 / time, [alive = Handle<Object>(target), apply = std::move(apply)](float progress) {
        if (alive) apply(progress);
    }));
}

void BaseScriptAnim::MoveFromTo(Object& t, Vec3 start, Vec3 end, float time) {
    Animate(t, time,
            [&t, start, end](float progress) { t.position = progress < 1 ? Lerp(start, end, progress) : end; });
}

void BaseScriptAnim::MoveUIFromTo(Element& t, Vec2 start, Vec2 end, float time) {
    MoveFromTo(t.Owner(), Vec3(start, 0), Vec3(end, 0), time);
}

void BaseScriptAnim::FadeImageFromTo(Image& p, float start, float end, float time) {
    Animate(p.Owner(), time, [&p, color = p.color, start, end](float progress) {
        p.color = color.WithAlpha(progress < 1 ? Lerp(start, end, progress) : end);
    });
}

void BaseScriptAnim::Grow(Object& t, float time) {
    Animate(t, time, [&t](float progress) { t.scale = Vec3(progress); });
}

void BaseScriptAnim::Shrink(Object& t, float time) {
    Animate(t, time, [&t](float progress) { t.scale = Vec3(1 - progress); });
}

void BaseScriptAnim::Shake(Object& t, float time) {
    constexpr float kReach = 8, kRate = 60;
    // The resting place is read at the start and restored at the end, after swings of up to 8
    // units each way.
    Animate(t, time, [&t, rest = t.position](float progress) {
        t.position = rest + Vec3(progress < 1 ? kReach * std::sin(kRate * GameTime()) : 0, 0, 0);
    });
}

}  // namespace pelmora
