/*
 * Shows a stadium and a weather behind the menus and moves the camera slowly over them. Saved
 * choices and previews both go through Replace, which keeps one object of each kind.
 */
#include "menus/backdrop/main_menu_fields_control.h"

#include "engine/scene/clock.h"
#include "engine/scene/templates.h"
#include "match/scenery/crowd.h"

namespace pelmora {
namespace {

constexpr Vec2 kDriftSpeed{0.6f, 0.3f};
constexpr float kCameraDepth = -1100;

}  // namespace

void MainMenuFieldsControl::ShowSavedChoices() {
    const auto show = [this](Handle<Object>& shown, const TemplateName& name) {
        // What is shown is recognised by its object's name, so an unchanged choice is not spawned
        // again.
        if (!shown || shown->name != name) Replace(shown, name);
    };
    show(m_FieldObject, m_Contents.m_Stadiums.at(m_DataStorage.m_FieldNumber).m_FieldPrefab);
    show(m_Weatherbject, m_Contents.m_Weathers.at(m_DataStorage.m_WeatherNumber).m_Prefab);
}

void MainMenuFieldsControl::OnFirstFrame() {
    ShowSavedChoices();
    OnFrame();
}

void MainMenuFieldsControl::OnFrame() {
    // At time 0 the camera is at {50, 0}; y swings at half the speed of x.
    const Vec2 phase = kDriftSpeed * SceneryTime();
    m_Camera->position = {kDriftReach * Vec2(std::cos(phase.x), std::sin(phase.y)), kCameraDepth};
}

void MainMenuFieldsControl::Replace(Handle<Object>& shown, const TemplateName& name) {
    if (shown) shown->Destroy();
    shown = Spawn(name, Owner());
    if (auto* crowd = shown->Find<Crowd>()) crowd->HoldStill();
}

}  // namespace pelmora
