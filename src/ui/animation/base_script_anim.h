#pragma once

#include <functional>

#include "data/prelude.h"
#include "engine/canvas/image.h"

namespace pelmora {

/// Runs small animations on other objects; each stops when its object is gone.
class BaseScriptAnim final : public Component {
public:
    static inline Handle<BaseScriptAnim> m_Main;

    static void MoveFromTo(Object& t, Vec3 start, Vec3 end, float time);
    /// The points are offsets from the place that the layout gives the element.
    static void MoveUIFromTo(Element& t, Vec2 start, Vec2 end, float time);
    static void FadeImageFromTo(Image& p, float start, float end, float time);
    static void Grow(Object& t, float time);
    static void Shrink(Object& t, float time);
    static void Shake(Object& t, float time);

private:
    void OnCreate() override { m_Main = this; }

    static void Animate(Object& target, float time, std::function<void(float)> apply);
};

}  // namespace pelmora
