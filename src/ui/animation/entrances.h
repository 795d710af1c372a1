#pragma once

#include "data/prelude.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace pelmora {

enum class AnimationTypes { SlideInRight, SlideInLeft, SlideOut, Grow, Shrink, Spin };

/// An entrance that advances by a fixed step each frame.
class UIAnimation final : public Component {
public:
    float Timer = 0;
    Vec3 InitPosition{0}, InitScale{1};
    float Speed = 1, Delay = 0;
    Curve AnimCurve;
    AnimationTypes AnimType = AnimationTypes::SlideInRight;
    bool Play = false, AutoPlay = true;

    void StartAnimation();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Pose(float eased);
};

// These three run once, and in real time: a screen that opens while the match is paused must still arrive.

class UIAnimation_FadeIn final : public Component {
public:
    float m_AnimSpeed;

    explicit UIAnimation_FadeIn(float speed = 2) : m_AnimSpeed(speed) {}

private:
    void OnFirstFrame() override;
};

class UIAnimation_GrowIn final : public Component {
public:
    float m_AnimSpeed;

    explicit UIAnimation_GrowIn(float speed = 2) : m_AnimSpeed(speed) {}

private:
    void OnFirstFrame() override;
};

class UIAnimation_MoveIn final : public Component {
public:
    float m_AnimSpeed;
    Vec3 m_Offset;

    explicit UIAnimation_MoveIn(Vec3 offset, float speed = 2) : m_AnimSpeed(speed), m_Offset(offset) {}

private:
    void OnFirstFrame() override;
};

}  // namespace pelmora
