#pragma once

#include "engine/render/emission.h"
#include "engine/render/particle_effect.h"

namespace engine {

/// Plays a particle effect, from the moment it is created. No particle is stored: each one's flight follows from
/// its number and its age, with random numbers that are no part of the game's stream.
class ParticleEmitter final : public Emission {
public:
    explicit ParticleEmitter(std::shared_ptr<const ParticleEffect> effect, int drawOrder = 0);

    void Draw(const DrawContext& context) override;

private:
    void OnCreate() override { Play(); }
    void DrawLayer(const DrawContext& context, const ParticleLayer& layer, std::uint64_t seed) const;

    std::shared_ptr<const ParticleEffect> m_Effect;
    std::uint64_t m_Seed;
};

/// A new child of `parent` that plays assets/effects/<effect>.json.
inline ParticleEmitter& AddParticles(Object& parent, std::string_view effect, int order = 0) {
    return parent.AddChild(std::string(effect)).Add<ParticleEmitter>(ParticleEffect::Named(effect), order);
}

}  // namespace engine
