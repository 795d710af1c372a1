#include "menus/backdrop/squad_stage.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "match/figure/player_body.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr float kGlideRate = 11;
/// A squad that was not to be seen comes in from this far behind its place.
constexpr float kEntranceDistance = 260;
/// A squad about the middle of the screen faces right, and does not dither.
constexpr float kMiddle = 20;

class Stage final : public Element {
public:
    explicit Stage(int side) {
        lively = true;
        if (const auto& preview = UISystem::m_Main->m_SquadSettings.at(side)) {
            m_Squad = preview->Owner().Get<SquadPlacement>();
        }
    }

private:
    void OnLateFrame() override {
        if (m_Squad) m_Squad->CallTo(*this);
    }

    // A screen that replaces another may be drawn before its first late frame, and the squad must not blink.
    void OnFirstFrame() override {
        if (m_Squad && m_Squad->IsSeen()) m_Squad->CallTo(*this);
    }

    void Paint(const DrawContext& context, float /*pixelsPerUnit*/) override {
        if (!m_Squad || !m_Squad->IsOn(*this)) return;
        const Affine view = Camera::m_Main->WorldToScreen();
        DrawChildren(m_Squad->Owner(), {context.list, view * m_Squad->Owner().WorldTransform(), view});
    }

    Handle<SquadPlacement> m_Squad;
};

/// Where the element is in the world while the camera is at rest, so that a squad drifts along with the grass.
Rect InRestingView(const Element& element) {
    const Camera& camera = *Camera::m_Main;
    const Vec2 drift = camera.Owner().WorldPosition() - camera.Owner().Parent()->WorldPosition();
    const Rect seen = camera.WorldToScreen().Inverse().Bounds(element.ScreenBounds());
    return {seen.min - drift, seen.max - drift};
}

}  // namespace

void SquadPlacement::HoldStillWhereCovered(const Object& shownOn) {
    const float speed = HoldsStill(shownOn) ? 0 : 1;
    for (const Handle<Object>& player : Owner().Get<SquadCustomize>()->m_Players) {
        if (auto* body = player ? player->Get<PlayerBody>() : nullptr) body->m_Animator->m_Speed = speed;
    }
}

Widget SquadStage(Widget parent, int side) {
    return Widget(parent.Owner().AddChild("SquadStage").Add<Stage>(side)).Fill();
}

void SquadPlacement::OnAnimate() {
    const bool staged = m_Stage && m_Stage->IsRunning();
    const bool wasSeen = std::exchange(m_Seen, staged || (m_Seen && m_ShownWithoutStage));
    Object& squad = Owner();
    squad.hiddenFromCamera = staged || !m_Seen;
    HoldStillWhereCovered(staged ? m_Stage->Owner() : squad);
    if (!staged) return;

    const Rect room = InRestingView(*m_Stage);
    const Vec2 fits = room.Size() / SquadCustomize::kBounds.Size();
    const float size = glm::min(fits.x, fits.y), facing = room.Centre().x > kMiddle ? -1 : 1;
    const Vec3 place(room.Centre().x, room.min.y - SquadCustomize::kBounds.min.y * size, 0);
    if (!wasSeen) squad.position = place - Vec3(facing * kEntranceDistance, 0, 0);

    const float step = 1 - std::exp(-kGlideRate * RealDeltaTime());
    const float shownSize = wasSeen ? Lerp(squad.scale.y, size, step) : size;
    squad.position = Lerp(squad.position, place, step);
    squad.scale = {facing * shownSize, shownSize, 1};
}

}  // namespace pelmora
