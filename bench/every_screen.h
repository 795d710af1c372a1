#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "data/gameplay_data.h"
#include "data/scene_names.h"
#include "data/start_up.h"
#include "driver/driver.h"
#include "match/screens/templates.h"
#include "match/soccer_game_control.h"
#include "menus/squad/squad_ui.h"
#include "online/screens/multi_game_ui.h"
#include "ui/ui_system.h"

namespace pelmora {

struct ScreenToOpen {
    std::string name;
    const char* scene;
    /// Opens it over the scene, which is loaded.
    std::function<void()> open;
    /// Loads the scene and brings the screen up as the game does, in the state that a player sees it in; returns once
    /// it is shown. Unless set, it opens it over its scene.
    std::function<void(Driver&)> reach;
};

inline constexpr const char* kKitList = "SquadUI/kits";
inline constexpr std::string_view kPauseScreen = "PauseUI", kSplashScreen = "SplashUI";

/// Kicks off a match of that mode and returns once it is in play.
inline SoccerGameControl& KickOff(Driver& driver, GameModes mode = GameModes::Singleplayer) {
    Shared<GameplayData>().m_GameMode = mode;
    LoadScene(kMatchScene);
    driver.Frame();
    driver.WaitFor([] { return SoccerGameControl::m_Main->m_GameState == GameStates::Match; });
    return *SoccerGameControl::m_Main;
}

/// Those that the game shows after a sequence of the match, or in a mode of its own, reached as it reaches them.
inline void ReachInMatch(std::vector<ScreenToOpen>& screens) {
    const auto reach = [&screens](std::string_view name, std::function<void(Driver&)> how) {
        const auto screen = std::ranges::find(screens, name, &ScreenToOpen::name);
        if (screen != screens.end()) screen->reach = std::move(how);
    };
    // The players celebrate, then line up, beneath it.
    reach("SoccerGoalUI", [](Driver& driver) {
        KickOff(driver).HandleGoalTrigger(0);
        driver.Until("SoccerGoalUI");
    });
    reach("HalfTimeUI", [](Driver& driver) {
        KickOff(driver).EndPeriodWith(1, 0);
        driver.Until("HalfTimeUI");
    });
    reach("SoccerEndUI", [](Driver& driver) {
        SoccerGameControl& match = KickOff(driver);
        match.m_MatchHalfTimeNum = 1;
        match.EndPeriodWith(2, 1);
        driver.Until("SoccerEndUI");
    });
    // A search for an opponent that found none plays the computer with the online match's screens.
    reach(MultiGameUI::kName, [](Driver& driver) {
        KickOff(driver, GameModes::MultiplayerAI);
        driver.Until(MultiGameUI::kName);
        Shared<GameplayData>().m_GameMode = GameModes::Singleplayer;
    });
}

/// Those of the menu come first.
inline std::vector<ScreenToOpen> EveryScreen() {
    Templates matchScreens;
    AddMatchScreenTemplates(matchScreens);
    std::vector<ScreenToOpen> screens{
        {kKitList, kMenuScene, [] { UISystem::ShowUI("SquadUI")->Get<SquadUI>()->m_List = SquadUI::kKits; }}};
    for (const auto& [name, build] : Shared<UIData>().m_UIPrefabs.All()) {
        const bool ofMatch = matchScreens.Find(name) || name == MultiGameUI::kName;
        std::function<void()> open = [name] { UISystem::ShowUI(name); };
        // The match shows it only as it stops its clock, which holds everything beneath still.
        if (name == kPauseScreen) open = [] { SoccerGameControl::m_Main->PauseGame(); };
        screens.insert(ofMatch ? screens.end() : screens.begin(), {name, ofMatch ? kMatchScene : kMenuScene, open});
    }
    ReachInMatch(screens);
    for (ScreenToOpen& screen : screens) {
        if (screen.reach) continue;
        screen.reach = [scene = screen.scene, open = screen.open](Driver& driver) {
            LoadScene(scene);
            driver.Wait(0.1f);
            open();
        };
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
