#pragma once

#include <optional>
#include <string>

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/render/particle_emitter.h"

namespace pelmora {

/// Holds the game to the screen's refresh rate.
class FixFrameRate final : public Component {
    void OnFirstFrame() override;
};

class SplashAnimationBase final : public Component {
public:
    Handle<ParticleEmitter> m_Particle1, m_Particle2, m_Particle3;

    /// The splash clip calls this as the logo lands.
    void StartParticle_1();
};

/// Fills the loading bar, and then leaves the start-up scene.
class SplashScreenControl final : public Component {
public:
    std::string m_NextSceneName;
    /// The scene whose load has been started.
    std::optional<std::string> aO;
    bool AllowSceneChange = true;
    Handle<Image> m_LoadingBar;
    float fillSpeed = 0.5f;

    void LoadNextScene();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace pelmora
