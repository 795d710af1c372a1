/*
 * Registers, under string keys, the recipes that furnish a given Object as a weather or an effect.
 * Those that are a single emitter come from Effect(), which returns a closure; those that also
 * need light, lamps or a sprite have a Build function. All of them add particles through
 * AddWeather(), so they start playing as soon as the recipe runs. The ball's trail is not a
 * template: it is added directly to the object passed in.
 */
#include "match/scenery/scenery_templates.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "match/scenery/draw_order.h"
#include "match/scenery/floodlights.h"
#include "match/scenery/lighting.h"

namespace pelmora {
namespace {

/// Weather only adorns the pitch.
void AddWeather(Object& root, std::string_view file, int order) {
    ParticleEmitter& weather = AddParticles(root, file, order);
    weather.adorns = true;
    weather.Play();
}

Template Effect(std::string_view file, int order) {
    // The closure holds a string_view, not a copy of the text, so `file` must outlive the
    // template, as the literals below do.
    return [file, order](Object& root) { AddWeather(root, file, order); };
}

void BuildRain(Object& root) {
    // A single colour makes Lighting::IsEven() true, so the ground is still drawn as one cell.
    root.Add<Lighting>(Color::Hex(0xbac6e2));
    AddWeather(root, "puddles", draw_order::kGroundMarks);
    AddWeather(root, "rain", draw_order::kWeather);
}

void BuildSnow(Object& root) {
    root.Add<Lighting>(Color::Hex(0xd8e6fa));
    AddWeather(root, "lying-snow", draw_order::kGroundMarks);
    AddWeather(root, "snow", draw_order::kWeather);
}

void BuildNight(Object& root) {
    // Two different colours make the light uneven, which switches the ground to its finer grid.
    root.Add<Lighting>(Color::Hex(0xc0cdea), Color::Hex(0x414c9c));
    root.Add<Floodlights>();
    AddWeather(root, "night", draw_order::kShadows);
}

void BuildIce(Object& root) {
    // Just in front of the footballer, who stands at the same depth.
    constexpr Vec3 kInFront{0, 0, -3};
    AddSprite(root, "effects/ice", draw_order::kFigures, kInFront);
    AddWeather(root, "frost", draw_order::kEffects);
}

}  // namespace

void AddSceneryTemplates(Templates& templates) {
    templates.Add("Weather/clear", Effect("breeze", draw_order::kWeather));
    templates.Add("Weather/rain", BuildRain);
    templates.Add("Weather/snow", BuildSnow);
    templates.Add("Weather/night", BuildNight);

    templates.Add("Effect/pass", Effect("pass", draw_order::kEffects));
    templates.Add("Effect/shot", Effect("shot", draw_order::kEffects));
    // At -10 this lies under the figures at 0, so footballers cover it.
    templates.Add("Effect/catch", Effect("catch", draw_order::kShadows));
    templates.Add("Effect/goal", Effect("goal", draw_order::kEffects));
    templates.Add("Effect/technique", Effect("technique", draw_order::kEffects));
    templates.Add("Effect/dust", Effect("dust", draw_order::kShadows));
    templates.Add("Ice", BuildIce);
    templates.Add("IceBreak", Effect("ice-break", draw_order::kEffects));
}

Trail& AddBallTrail(Object& ball) {
    constexpr Vec3 kBehind{0, 0, 1};
    constexpr float kWidth = 38;
    auto& trail = ball.AddChild("Trail", kBehind).Add<Trail>();
    trail.picture = FindPicture("effects/trail");
    trail.width = kWidth;
    trail.order = draw_order::kFigures;
    return trail;
}

}  // namespace pelmora
