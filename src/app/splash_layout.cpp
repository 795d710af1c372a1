/*
 * Lays out the splash screen and has its large pictures decoded early. BuildSplashUI stacks the
 * sky, the logo and a foot with the loading bar, and gives that bar to SplashScreenControl. The
 * ball reads the same bar's fill each late frame, so it follows the loading without being told.
 */
#include "app/template_list.h"
#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "data/start_up.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/renderer.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr Color kSky = Color::Hex(0x2b7bf3);
constexpr std::string_view kLogo = "brand/logo", kTurf = "brand/turf", kGlow = "ui/glow";

/// Keeps the ball rolling at the head of the loading bar.
class RollingBall final : public Component {
public:
    static constexpr Vec2 kBarSize{720, 44};
    static constexpr float kSide = 76;

    explicit RollingBall(Image& bar) : m_Bar(bar) {}

private:
    void OnLateFrame() override {
        const float direction = Shared<CanvasSystem>().rightToLeft ? -1 : 1;
        // Position 0 is the middle of the bar. A fill of 0.75 gives 0.25 * 720 = 180, or -180 when
        // the layout runs right to left.
        Owner().position.x = (Clamp01(m_Bar.fillAmount) - 0.5f) * kBarSize.x * direction;
        // Rolling without slipping: the distance over the radius is the angle in radians. At 180
        // that is 180 / 38, about 4.74, so the ball is turned by about -271 degrees.
        Owner().rotation.z = -Degrees(Owner().position.x / (kSide / 2));
    }

    Image& m_Bar;
};

Handle<ParticleEmitter> AddSparkles(Widget logo, float x) {
    auto& sparkles = AddParticles(logo.Owner(), "splash");
    sparkles.Owner().position.x = x;
    // The outer two lean opposite ways: -340 gives 42.5 degrees, 340 gives -42.5, and the middle
    // one stays upright.
    sparkles.Owner().rotation.z = -x / 8;
    // Held back until the animation's event sets them off.
    sparkles.Stop();
    return sparkles;
}

void AddLogo(Widget stage) {
    // White over white looks the same in either order, so the glow lies beneath the turning rays, where it is drawn
    // once with the sky.
    stage.Icon(kGlow, 1100).Overlay().Tint(kWhite.WithAlpha(0.35f));
    stage.Rays(2600, kWhite.WithAlpha(0.22f));
    auto logo = stage.Stack();
    logo.Image(kLogo).Named("logo");

    auto& splash = stage.Add<SplashAnimationBase>();
    splash.m_Particle1 = AddSparkles(logo, -340);
    splash.m_Particle2 = AddSparkles(logo, 0);
    splash.m_Particle3 = AddSparkles(logo, 340);

    auto& animator = stage.Add<Animator>("splash");
    // The event's name is ignored, so any event of this animator starts the sparkles and the
    // sound. Subscribed before the trigger, so that none is missed.
    animator.m_OnEvent.Subscribe({splash, [&splash](std::string_view) {
                                      splash.StartParticle_1();
                                      SoundGallery::PlaySound("splash");
                                  }});
    animator.SetTrigger("arrive");
}

}  // namespace

void ReadAheadSplash() {
    // The layout uses the same constants, so what is read ahead is what it will ask for.
    for (const std::string_view name : {kLogo, kTurf, kGlow}) Shared<Renderer>().ReadAhead(FindPicture(name));
}

void BuildSplashUI(Object& root) {
    auto& ui = root.Add<SplashScreenControl>();
    ui.m_NextSceneName = kMenuScene;

    auto screen = Screen(root).Solid(kSky).Fill();
    screen.Shade(theme::kPanel).Overlay().Fill();
    AddLogo(screen.Stack().Margin(0, 0, 0, 220));

    auto foot = screen.Stack().Overlay().At(Anchor::Bottom).Size(kFill, 280);
    foot.Image(kTurf).Fill().As<Image>().fit = Image::Fit::Stretch;
    auto loading = foot.Column(18).Margin(0, 70, 0, 0);
    // The ball's travel is computed from this same size; a bar of another width would part the
    // two.
    auto bar = loading.Bar(RollingBall::kBarSize, theme::kGold);
    bar.Parent().Icon("icons/ball", RollingBall::kSide).Overlay().Add<RollingBall>(bar.As<Image>());
    loading.Title("common.loading", 38);
    ui.m_LoadingBar = bar;
}

}  // namespace pelmora
