/*
 * Moves and sizes the match camera. Each frame it refits after a change of screen, follows the
 * ball, adds the shake and last of all pushes the view back inside the stadium, so that neither
 * following nor shaking can show what lies beyond. Zooms and moves run beside this as routines
 * that write the same size and position.
 */
#include "match/pitch/camera_control.h"

#include "match/ball/ball.h"
#include "match/pitch/field.h"
#include "match/pitch/pitch_math.h"

namespace pelmora {
namespace {

constexpr float kPlayShare = 0.7f, kSmallestSize = 150;
constexpr float kFollowRate = 3;
constexpr float kShakeFadeTime = 0.5f;
constexpr Vec2 kShakeFrequency{50, 30};

}  // namespace

void CameraControl::OnFirstFrame() {
    // Taken before the view is pushed inside the stadium, so it is the position the scene was
    // built with.
    m_InitPosition = Owner().position;
    FitToScreen();
    KeepInsideStadium();
}

void CameraControl::OnFrame() {
    if (ScreenSize() != m_FittedScreen) FitToScreen();

    Vec3& position = Owner().position;
    m_ShakeTimer = std::max(m_ShakeTimer - DeltaTime(), 0.f);
    if (m_ChaseBall) position = Approach(position, Vec3(Vec2(Ball::m_Main->Position()), kDepth), kFollowRate);
    // A paused game has no frame time; without this test the shake would go on pushing the camera.
    if (DeltaTime() > 0) {
        const Vec2 phase = kShakeFrequency * GameTime();
        // The timer itself scales the shake: radius 8 swings 4 units until the last half second,
        // then dies away evenly.
        const float reach = m_ShakeRadius * std::min(m_ShakeTimer, kShakeFadeTime);
        position += Vec3(std::sin(phase.x), std::cos(phase.y), 0) * reach;
    }
    KeepInsideStadium();
}

void CameraControl::FitToScreen() {
    const Field& field = *Field::m_Main;
    m_FittedScreen = ScreenSize();
    // Sizes are half heights. Bounds 1200 wide on a 2000 by 1000 screen give 0.5 * 1200 / 2 = 300,
    // and 210 in play. A refit also drops the current zoom.
    m_MaxSize = m_FittedScreen.y / m_FittedScreen.x * (field.m_MaxCamBound.x - field.m_MinCamBound.x) / 2;
    m_Camera.size = m_DefaultSize = kPlayShare * m_MaxSize;
}

void CameraControl::KeepInsideStadium() {
    const Field& field = *Field::m_Main;
    const Rect view = m_Camera.View();
    // `least` is positive when the view sticks out at the left or bottom, `most` negative at the
    // right or top. A view from -650 in bounds from -600 moves by +50; one that fits moves by 0.
    const Vec2 least = field.m_MinCamBound - view.min, most = field.m_MaxCamBound - view.max;
    // On a screen taller than the rectangle the top edge holds: the ground is painted on below it.
    Owner().position += Vec3(glm::min(glm::max(least, Vec2(0)), most), 0);
}

void CameraControl::StartShake(float t, float r) {
    // A weaker shake does not soften a stronger one still running, but its time replaces the time
    // left.
    if (m_ShakeTimer == 0 || r > m_ShakeRadius) m_ShakeRadius = r;
    m_ShakeTimer = t;
}

// Starts from the value at the call and writes through the pointer every frame, so `value` must
// outlive the routine. The last assignment lands exactly on the target, whatever the curve gives
// near its end.
template <class T>
Routine CameraControl::Co_Ease(T* value, T target, float time) {
    const T start = *value;
    for (float progress = 0;;) {
        *value = Lerp(start, target, m_Contents.m_CamLerp(progress));
        progress += DeltaTime() / time;
        if (progress >= 1) break;
        co_await NextFrame();
    }
    *value = target;
}

void CameraControl::ZoomCamera(float targetSize, float time) {
    // The upper limit is applied last, so where the whole stadium is smaller than kSmallestSize,
    // m_MaxSize wins.
    Run(Co_Ease(&m_Camera.size, std::min(std::max(targetSize, kSmallestSize), m_MaxSize), time));
}

void CameraControl::MoveCamera(Vec3 targetPosition, float time) {
    Run(Co_Ease(&Owner().position, targetPosition, time));
}

Vec3 CameraControl::WorldToScreenPoint(Vec3 worldPos) const {
    return {m_Camera.WorldToScreen(worldPos) / ScreenSize(), worldPos.z};
}

Vec3 CameraControl::ScreenToWorldPoint(Vec3 screenPos) const {
    return {m_Camera.ScreenToWorld(screenPos), 0};
}

}  // namespace pelmora
