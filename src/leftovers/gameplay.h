#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace pelmora {

/// Pulses ever faster until its fuse runs out, and takes the barriers around it along.
class Bomb final : public Component {
public:
    Vec3 InitScale{1};
    float m_Countdown = 5;
    bool m_Carried = false, m_Activated = false;
    /// The name of a shared template.
    std::string m_ExplodeParticle;
    float m_CanCarryDelay = 0;

    void Explode();
    void StartCarry();
    void Release();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Switches its sprite between two looks. A sprite's material is the colour it is drawn in.
class HitGlowControl final : public Component {
public:
    Handle<SpriteRenderer> m_MainRenderer;
    Color m_OriginalMat, m_GlowMaterial;

    void SetGlow();
    void SetOriginal();

private:
    void OnFirstFrame() override;
};

class GameSpeedControl final : public Component {
public:
    static inline Handle<GameSpeedControl> m_Main;

    float m_Speed = 1;

    /// 1, 1.5, 2 and round again.
    void ToggleSpeed();

private:
    void OnCreate() override { m_Main = this; }
};

/// Reads a drag anywhere on the screen as a stick whose centre trails the finger.
class TouchControl final : public Component {
public:
    static inline Handle<TouchControl> m_Current;

    bool m_Touched = false;
    /// True in the first frame of a touch.
    bool m_Tabed = false;

    Vec3 InitPosition() const { return v_InitPosition; }
    Vec3 CurrentPosition() const { return v_CurrentPosition; }
    /// At most 1 long.
    Vec3 InputDirection() const { return m_InputDirection; }
    bool IsTouching() const { return m_IsTouching; }

private:
    void OnCreate() override { m_Current = this; }
    void OnFrame() override;

    Vec3 v_InitPosition{0}, v_CurrentPosition{0}, m_InputDirection{0};
    bool m_IsTouching = false;
};

class BarnCustomizeSystem final : public Component {
public:
    static inline Handle<BarnCustomizeSystem> m_Main;

    Handle<Object> m_BarnObject, m_FlagObject, m_DecorObject;
    bool m_UseAnimation = false;

    // Each clears its piece away.
    void UpdateBarn();
    void UpdateDecor();
    void UpdateFlag();
    void Updatelooks();

    static Routine Co_GrowObj(Handle<Object> object);

private:
    void OnCreate() override { m_Main = this; }
};

}  // namespace pelmora
