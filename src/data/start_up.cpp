/*
 * Sets the frame rate, plays the splash particles and leads from the start-up scene to the next.
 * The loading bar follows elapsed time, not the progress of a load.
 */
#include "data/start_up.h"

#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace pelmora {

void FixFrameRate::OnFirstFrame() {
    Shared<Clock>().targetFrameRate = Shared<Display>().refreshRate;
}

void SplashAnimationBase::StartParticle_1() {
    for (const auto& particle : {m_Particle1, m_Particle2, m_Particle3}) particle->Play();
}

void SplashScreenControl::OnFirstFrame() {
    if (m_LoadingBar) m_LoadingBar->fillAmount = 0;
}

void SplashScreenControl::OnFrame() {
    if (m_LoadingBar && m_LoadingBar->fillAmount < 1) {
        // At the default speed of 0.5 the bar fills in about two seconds.
        m_LoadingBar->fillAmount += fillSpeed * DeltaTime();
    } else {
        LoadNextScene();
    }
}

void SplashScreenControl::LoadNextScene() {
    // OnFrame calls this every frame once the bar is full. The test of aO keeps the load from
    // starting twice, and a change that is not yet allowed is tried again on the next frame.
    if (!AllowSceneChange || aO) return;
    aO = m_NextSceneName;
    LoadScene(m_NextSceneName);
}

}  // namespace pelmora
