#pragma once

#include <functional>
#include <vector>

#include "data/scene_names.h"
#include "driver/driver.h"
#include "match/screens/templates.h"
#include "match/soccer_game_control.h"
#include "menus/squad/squad_ui.h"
#include "ui/ui_system.h"

namespace pelmora {

struct ScreenToOpen {
    std::string name;
    const char* scene;
    std::function<void()> open;
};

inline constexpr const char* kKitList = "SquadUI/kits";
inline constexpr std::string_view kPauseScreen = "PauseUI";

/// Those of the menu come first.
inline std::vector<ScreenToOpen> EveryScreen() {
    Templates matchScreens;
    AddMatchScreenTemplates(matchScreens);
    std::vector<ScreenToOpen> screens{
        {kKitList, kMenuScene, [] { UISystem::ShowUI("SquadUI")->Get<SquadUI>()->m_List = SquadUI::kKits; }}};
    for (const auto& [name, build] : Shared<UIData>().m_UIPrefabs.All()) {
        const bool ofMatch = matchScreens.Find(name);
        std::function<void()> open = [name] { UISystem::ShowUI(name); };
        // The match shows it only as it stops its clock, which holds everything beneath still.
        if (name == kPauseScreen) open = [] { SoccerGameControl::m_Main->PauseGame(); };
        screens.insert(ofMatch ? screens.end() : screens.begin(), {name, ofMatch ? kMatchScene : kMenuScene, open});
    }
    return screens;
}

/// Waits for the menu and closes what greets a new player there.
inline void ShowBareHub(Driver& driver) {
    driver.Until("MainMenuUI");
    driver.Wait(1);
    while (driver.Screens().size() > 1) {
        UISystem::RemoveUI(driver.Screens().back());
        driver.Frame();
    }
}

}  // namespace pelmora
