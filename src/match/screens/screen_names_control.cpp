/*
 * Keeps the two charge bars beside the footballer under touch control. BuildScreenNames makes the
 * name labels and the bars up front; then OnLateFrame, once a frame, shows or hides them and has
 * Place turn the footballer's position in the world into one on the canvas.
 */
#include "match/screens/screen_names_control.h"

#include "engine/render/screen.h"
#include "match/pitch/camera_control.h"
#include "match/soccer_game_control.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr Vec3 kOverTheHead{0, 170, 0}, kUnderTheFeet{0, -50, 0};
constexpr float kShotBarSwell = 0.2f;

SprintChargeBar& AddBar(Widget screen, Vec2 size, Color color) {
    const Widget filling = screen.Bar(size, color);
    // The component sits on the filling's parent, so hiding, moving or scaling the bar takes its
    // frame along.
    auto& bar = filling.Parent().Shown(false).Add<SprintChargeBar>();
    bar.m_BarImage = filling;
    return bar;
}

}  // namespace

void ScreenNamesControl::OnLateFrame() {
    const auto& footballers = SoccerGameControl::m_Main->m_Players;
    // The footballers and the three arrays share this index, so m_Players must not outgrow 2 *
    // kSquadSize.
    for (std::size_t i = 0; i < footballers.size(); ++i) {
        const SoccerPlayer& footballer = *footballers[i];
        const bool hasBars = footballer.m_ControlType == ControlType::Touch && !footballer.IsGoalKeeper();
        m_NameTexts[i]->SetActive(false);
        m_SprintBars[i]->SetActive(hasBars && footballer.m_SprintCharge < 1);
        m_ShotPowerBars[i]->SetActive(hasBars && footballer.m_ShotCharge > 0);
        if (!hasBars) continue;
        Place(*m_SprintBars[i], footballer.Position() + kOverTheHead, footballer.m_SprintCharge);
        Place(*m_ShotPowerBars[i], footballer.Position() + kUnderTheFeet, footballer.m_ShotCharge);
        m_ShotPowerBars[i]->Owner().scale = Vec3(1 + kShotBarSwell * footballer.m_ShotCharge);
    }
}

void ScreenNamesControl::Place(const SprintChargeBar& bar, Vec3 worldPoint, float amount) const {
    // Screen points run from 0 to 1, so taking off a half measures from the centre: 0.75 across a
    // screen 1920 wide gives 0.25 * 1920 = 480 pixels, or 240 units at 2 pixels per unit.
    const Vec2 fromCentre = Vec2(CameraControl::m_Current->WorldToScreenPoint(worldPoint)) - 0.5f;
    bar.Owner().position = Vec3(fromCentre * ScreenSize() / m_MainCanvas->PixelsPerUnit(), 0);
    bar.SetBar(amount);
}

void BuildScreenNames(Object& root) {
    auto& control = root.Add<ScreenNamesControl>();
    const Widget screen = Screen(root).Unmirrored();
    control.m_MainCanvas = screen;
    for (auto& name : control.m_NameTexts) name = screen.Name(24);
    for (auto& bar : control.m_SprintBars) bar = AddBar(screen, {104, 22}, Color::Hex(0x35e0d6));
    for (auto& bar : control.m_ShotPowerBars) bar = AddBar(screen, {140, 28}, Color::Hex(0xffb01f));
}

}  // namespace pelmora
