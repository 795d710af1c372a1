#pragma once

#include "data/contents.h"
#include "engine/render/camera.h"

namespace pelmora {

/// The match camera: follows the ball, shakes and zooms, and never shows anything outside the stadium.
class CameraControl final : public Component {
public:
    static inline Handle<CameraControl> m_Current;
    static CameraControl* Current() { return m_Current.Get(); }

    static constexpr float kDepth = -600;

    Vec3 m_InitPosition{0};
    /// Half heights of the view: as wide as the stadium, and in play.
    float m_MaxSize = 300, m_DefaultSize = 300;
    float m_ShakeTimer = 0, m_ShakeRadius = 1;
    bool m_ChaseBall = true;

    explicit CameraControl(Camera& camera) : m_Camera(camera) {}

    void StartShake(float t, float r);
    void ZoomCamera(float targetSize, float time);
    void MoveCamera(Vec3 targetPosition, float time);

    /// As fractions of the screen from its bottom left; z is unchanged.
    Vec3 WorldToScreenPoint(Vec3 worldPos) const;
    /// From pixels.
    Vec3 ScreenToWorldPoint(Vec3 screenPos) const;

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void FitToScreen();
    void KeepInsideStadium();

    template <class T>
    Routine Co_Ease(T* value, T target, float time);

    Camera& m_Camera;
    Contents& m_Contents = Shared<Contents>();
    Vec2 m_FittedScreen{0};
};

}  // namespace pelmora
