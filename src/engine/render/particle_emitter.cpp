/*
 * Draws a particle effect by working out every living particle anew from the emitter's age. Draw
 * gives each layer its own seed, DrawLayer finds which particle numbers can still be alive, and
 * DrawParticle derives the look of one from its seed and age. As nothing is kept between frames, a
 * particle stays itself only while its number and seed stay the same.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// A particle's seed holds its number in the low bits, then its layer's, then the emitter's.
constexpr int kLayerShift = 32, kEmitterShift = 40;
/// Radians a second.
constexpr float kSwaySpeed = 2.2f;

float Pick(Random& random, ParticleLayer::Range range) {
    return random.Float(range.low, range.high);
}

template <class T>
const T& Pick(Random& random, const std::vector<T>& choices) {
    return choices[random.Int(0, static_cast<int>(choices.size()))];
}

/// How far a particle has come after `age` seconds under its layer's drag and gravity.
Vec2 Flight(const ParticleLayer& layer, Vec2 velocity, float age) {
    // Without drag the formula below would divide by zero.
    if (layer.drag == 0) return velocity * age - Vec2(0, layer.gravity * age * age / 2);
    // The seconds at full speed that would cover the same way. It tends to 1 / drag: with a drag
    // of 2, a speed of 100 carries at most 50 units.
    const float coasted = (1 - std::exp(-layer.drag * age)) / layer.drag;
    return velocity * coasted - Vec2(0, layer.gravity * (age - coasted) / layer.drag);
}

// `spent` is the share of its life gone, from 0 to below 1. A fade of zero is not divided by, as
// its comparison then fails. With a fadeOut of 0.4, a particle at 0.8 has half its opacity.
float Opacity(const ParticleLayer& layer, float spent) {
    if (spent < layer.fadeIn) return spent / layer.fadeIn;
    return 1 - spent < layer.fadeOut ? (1 - spent) / layer.fadeOut : 1;
}

// The generator comes by value and starts over on each draw, so the order of the picks is part of
// the look: a pick added or moved changes those after it.
void DrawParticle(DrawList& list, const ParticleLayer& layer, Random random, float age, const Affine& toScreen,
                  Color tint) {
    const float spent = age / Pick(random, layer.life);
    if (spent >= 1) return;

    const float angle = Pick(random, layer.angle), phase = random.Float(0, 2 * kPi);
    const Vec2 velocity = Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * Pick(random, layer.speed);
    const Vec2 scatter{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    Vec2 position = layer.offset + layer.area * scatter + Flight(layer, velocity, age);
    // Taking off the sine of the phase makes the sway start from zero at birth.
    position.x += layer.sway * (std::sin(phase + age * kSwaySpeed) - std::sin(phase));

    const float turn = Pick(random, layer.turn) + (layer.aligned ? angle : 0), spin = Pick(random, layer.spin);
    Vec2 scale(Pick(random, layer.size) * Lerp(1.f, layer.grow, spent * (2 - spent)));
    if (layer.flutter > 0) scale.y *= std::cos(phase + age * layer.flutter * 2 * kPi);

    const Color color = Pick(random, layer.colours) * tint;
    list.Add(*Pick(random, layer.pictures), toScreen * Affine::Of(position, turn + spin * age, scale),
             color.WithAlpha(color.a * Opacity(layer, spent)));
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleEffect> effect, int drawOrder)
    : m_Effect(std::move(effect)), m_Seed(Shared<Clock>().frame << kEmitterShift) {
    order = drawOrder;
}

void ParticleEmitter::Draw(const DrawContext& context) {
    if (!HasPlayed()) return;
    std::uint64_t seed = m_Seed;
    for (const ParticleLayer& layer : m_Effect->layers) DrawLayer(context, layer, seed += 1ull << kLayerShift);
}

void ParticleEmitter::DrawLayer(const DrawContext& context, const ParticleLayer& layer, std::uint64_t seed) const {
    // A warm layer began one longest life before Play, so its stream is already full when first
    // seen; its delay is not used.
    const double start = layer.warm ? -layer.life.high : layer.delay;
    // Emission ends at the present, at Stop or after the duration, whichever is first; it is
    // negative if the layer has not begun or was stopped before it could.
    const double elapsed = Age() - start, emitting = std::min({elapsed, PlayLength() - start, double{layer.duration}});
    if (emitting < 0) return;

    const auto draw = [&](std::int64_t number, double born) {
        const Affine toScreen =
            layer.staysBehind ? context.worldToScreen * Affine::Of(PositionAt(start + born)) : context.toScreen;
        DrawParticle(context.list, layer, Random(seed + number), static_cast<float>(elapsed - born), toScreen,
                     color * context.tint);
    };

    if (elapsed < layer.life.high) {
        for (int number = 0; number < layer.burst; ++number) draw(number, 0);
    }
    // Skips those that have outlived even the longest life. At a rate of 10, a longest life of 2
    // and 5 seconds elapsed, numbers 30 to 49 are drawn, aged 2 down to 0.1.
    const auto oldest = static_cast<std::int64_t>(std::max(0.0, elapsed - layer.life.high) * layer.rate);
    const auto emitted = static_cast<std::int64_t>(std::ceil(emitting * layer.rate));
    for (auto number = oldest; number < emitted; ++number) {
        // Numbered after the burst, so that the two do not share seeds.
        draw(layer.burst + number, static_cast<double>(number) / layer.rate);
    }
}

}  // namespace engine
