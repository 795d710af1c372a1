#pragma once

#include "data/prelude.h"
#include "engine/canvas/image.h"

namespace pelmora {

/// Rocks by `m_Radius` degrees to either side.
class UIAnimation_Shake_A final : public Component {
public:
    float m_Radius = 10, m_Speed = 10;

private:
    void OnFrame() override;
};

/// Swells and shrinks by `m_Radius` of its size.
class UIAnimation_Shake_B final : public Component {
public:
    float m_Radius = 0.1f, m_Speed = 10;

private:
    void OnFrame() override;
};

class UIAnimation_Spin final : public Component {
public:
    /// Degrees a second.
    float m_Speed = 10;

private:
    void OnFrame() override;
};

/// Waits `m_StartOffset` away from its place and then eases into it.
class UIAnim_Start final : public Component {
public:
    Vec3 m_OriginPosition{0}, m_StartPosition{0}, m_StartOffset{0};
    float m_Speed = 10, m_Delay = 0;

    void StartMove() { Run(Co_Move()); }

private:
    void OnFirstFrame() override;
    Routine Co_Move();
};

/// Fades the screen in from black when it starts, and in or out on request, in one second.
class FadeControl final : public Component {
public:
    static inline Handle<FadeControl> m_Current;

    Handle<Image> m_FadeImage;

    void StartFadeIn() { StartFade(1, 0); }
    void StartFadeOut() { StartFade(0, 1); }

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override { StartFadeIn(); }
    void StartFade(float from, float to);
};

/// Keeps what stands higher on the screen farther away.
class ZDepthUpdate final : public Component {
public:
    float ZOffset = 0;

private:
    void OnFrame() override;
};

}  // namespace pelmora
