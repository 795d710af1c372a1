#include "match/scenery/lighting.h"

namespace pelmora {
namespace {

// The lit oval: full light inside kFullShare of its radii, none at its rim.
constexpr Vec2 kLitCentre{0, -20}, kLitRadii{1200, 640};
constexpr float kFullShare = 0.35f;

}  // namespace

Color Lighting::At(Vec2 point) {
    const Lighting* light = m_Current.Get();
    if (!light) return kWhite;
    const float distance = glm::length((point - kLitCentre) / kLitRadii);
    return Lerp(light->m_Pitch, light->m_Surroundings, glm::smoothstep(kFullShare, 1.f, distance));
}

}  // namespace pelmora
