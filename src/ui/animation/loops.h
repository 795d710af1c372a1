#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/animation/entrances.h"

namespace pelmora {

/// Batches what the object shows as moving, since an animation moves it; an object off the canvases has nothing to
/// mark.
inline void MarkLively(const Object& animated) {
    if (auto* element = animated.Get<Element>()) element->lively = true;
}

enum class UIAnimationLoopTypes { Scale, Alpha, Shake, Rotate, Spin };

/// An idle motion that begins once the object's UIAnimation, if it has one, is over.
class UIAnimationLoop final : public Component {
public:
    float timer = 0;
    Vec3 InitScale{1}, InitRotation{0};
    Color InitColor;
    Handle<UIAnimation> StartAnim;
    float Speed, Radius;
    UIAnimationLoopTypes AnimType;
    Handle<Image> UIImage;
    Handle<Label> UIText;
    bool AnimEnable = true;

    explicit UIAnimationLoop(UIAnimationLoopTypes type = UIAnimationLoopTypes::Scale, float speed = 1,
                             float radius = 0.1f)
        : Speed(speed), Radius(radius), AnimType(type) {}

    void ResetUIAnim();

private:
    void OnCreate() override { MarkLively(Owner()); }
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// A motion that runs, rests and runs again.
class TimedLoop : public Component {
public:
    float m_Lerp = 0, m_LoopDelay = 1, m_Duration = 1, m_StartDelay = 1;
    int m_Type = 0;

protected:
    /// Two full swings for each run.
    float Swing() const { return 4 * kPi * m_Lerp; }

private:
    void OnCreate() override { MarkLively(Owner()); }
    void OnEnable() override { Run(Co_Loop()); }
    void OnDisable() override;
    Routine Co_Loop();
};

class UIAnimLoop_RotateA final : public TimedLoop {
    void OnFrame() override;
};

class UiAnim_Loop_ScaleA final : public TimedLoop {
public:
    float m_Radius = 0.06f;

private:
    void OnFrame() override;
};

class SwingLinear final : public Component {
public:
    float m_Speed, m_Radius;
    Vec3 m_Axis, m_InitPosition{0};

    explicit SwingLinear(float speed = 1, float radius = 1, Vec3 axis = {0, 1, 0})
        : m_Speed(speed), m_Radius(radius), m_Axis(axis) {}

private:
    void OnCreate() override { MarkLively(Owner()); }
    void OnFirstFrame() override { m_InitPosition = Owner().position; }
    void OnFrame() override;

    /// Seconds swung, from the game's clock when it started, so that floating things swing in step.
    std::optional<float> m_Swung;
};

class Swing_A final : public Component {
public:
    float Speed = 1, Lerp = 0;
    int Direction = 0;
    Vec3 InitPosition{0}, Axis{0};
    float Radius = 1;

private:
    void OnCreate() override { MarkLively(Owner()); }
    void OnFirstFrame() override;
    void OnFrame() override;
};

class Spin final : public Component {
public:
    /// Degrees a second.
    float Speed;
    Vec3 Axis;

    explicit Spin(float speed = 0, Vec3 axis = Vec3(0)) : Speed(speed), Axis(axis) {}

private:
    void OnCreate() override { MarkLively(Owner()); }
    void OnFrame() override;
};

}  // namespace pelmora
