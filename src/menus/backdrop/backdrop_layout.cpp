#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "match/scenery/draw_order.h"
#include "menus/backdrop/backdrop.h"
#include "menus/backdrop/main_menu_fields_control.h"
#include "menus/backdrop/squad_stage.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

/// The view rests on the far half of the pitch and the stand behind it.
constexpr Vec3 kCameraRest{0, 268, 0};
constexpr float kViewHalfHeight = 365, kWidestHalfView = 970;
/// Damps the drift, so that a squad standing on the grass keeps clear of the panels beside it.
constexpr float kDriftScale = 0.25f;
/// The stand is dimmed, so that the squad and the buttons stand out against the crowd.
constexpr Vec3 kStandFoot{0, 272, 0}, kStandShadeScale{160, 4.4f, 1};
constexpr int kStandShade = draw_order::kCrowd + 1;

constexpr int kVignette = kStandShade + 1;

/// The grass, the crowd, the shade over it and the darkened edges hold still behind the menus, so they are drawn as
/// one picture. What lies on the grass and the weather move, and are drawn over it.
bool IsStill(int order) {
    return order == draw_order::kGround || order == draw_order::kCrowd || order == kStandShade || order == kVignette;
}

/// Darkens the edges of the view at rest, so that the squad and the buttons stand out. It drifts with the stadium and
/// reaches past the screen as far as the camera drifts, so that it is drawn into the stadium's picture and costs
/// nothing more; its border keeps the size it has on a screen's canvas.
class Vignette final : public Drawable {
public:
    Vignette() : m_Picture(FindPicture("hub/vignette")) { order = kVignette; }

    void Draw(const DrawContext& context) override {
        // The hub's own look: a screen that the hub made way for shows the stadium as it is.
        if (!UISystem::FindOpenUIByName("MainMenuUI")) return;
        const float pixelsPerUnit = Canvas::PixelsPerUnitOf(ScreenSize());
        const Vec2 reach =
            MainMenuFieldsControl::kDriftReach * kDriftScale * ScreenSize().y / (2 * Camera::m_Main->size);
        const Vec2 room = (ScreenSize() + 2.f * glm::ceil(reach)) / pixelsPerUnit;
        const Affine toPixels = Affine::Of(context.toScreen(Vec2(0)), 0, Vec2(pixelsPerUnit));
        PaintSliced(context.list, *m_Picture, Rect::Around(Vec2(0), room), toPixels, color * context.tint);
    }

private:
    Picture m_Picture;
};

struct Spot {
    Vec3 position;
    float scale;
};

/// The goalkeeper, the striker in front, and the third.
constexpr std::array kSpots{Spot{{-94, 22, 22}, 0.86f}, Spot{{-2, 0, 0}, 1}, Spot{{94, 22, 22}, 0.86f}};
constexpr Vec3 kBallPlace{48, -8, -8}, kBallCentre{0, 17, 0};
constexpr float kBallScale = 0.85f;

/// Closes in on a very wide screen, which would otherwise see past the stadium's ends.
class KeepStadiumInView final : public Component {
    void OnFrame() override {
        Owner().Get<Camera>()->size = glm::min(kViewHalfHeight, kWidestHalfView * ScreenSize().y / ScreenSize().x);
    }
};

void AddStadium(Object& scene) {
    Object& root = scene.AddChild("Backdrop");
    Object& rig = root.AddChild("CameraRig", kCameraRest);
    rig.scale = {kDriftScale, kDriftScale, 1};
    Object& camera = rig.AddChild("Camera");
    auto& lens = camera.Add<Camera>();
    lens.size = kViewHalfHeight;
    lens.isStill = IsStill;
    camera.Add<KeepStadiumInView>();
    root.Add<MainMenuFieldsControl>().m_Camera = camera;
    AddSprite(root, "hub/stand-shade", kStandShade, kStandFoot).Owner().scale = kStandShadeScale;
    root.AddChild("Vignette", kCameraRest).Add<Vignette>();
}

SquadCustomize& AddPreview(Object& scene, int side) {
    Object& root = scene.AddChild("Squad");
    root.Add<SquadPlacement>(side == SquadCustomize::kOwn);
    auto& preview = root.Add<SquadCustomize>();
    for (int slot = 0; slot < kSquadSize; ++slot) {
        preview.m_PlayerPoints[slot] = root.AddChild("Point", kSpots[slot].position);
        preview.m_PlayerPoints[slot]->scale = Vec3(kSpots[slot].scale);
    }

    Object& ball = root.AddChild("Ball", kBallPlace);
    AddSprite(ball, "balls/shadow", draw_order::kShadows);
    preview.m_BallSprite = ball.AddChild("picture", kBallCentre).Add<SpriteRenderer>();
    AddSprite(ball, "balls/shine", draw_order::kFigures, kBallCentre);
    ball.scale = Vec3(kBallScale);
    ball.SetActive(side == SquadCustomize::kOwn);
    preview.m_Ball = ball;
    return preview;
}

}  // namespace

std::array<Handle<SquadCustomize>, 2> AddMenuBackdrop(Object& scene) {
    AddStadium(scene);
    return {AddPreview(scene, SquadCustomize::kOwn), AddPreview(scene, SquadCustomize::kOpponent)};
}

}  // namespace pelmora
