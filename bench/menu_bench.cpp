#include <chrono>
#include <functional>
#include <map>

#include <benchmark/benchmark.h>

#include "data/scene_names.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/scene.h"
#include "match/screens/templates.h"
#include "menus/squad/squad_ui.h"
#include "support/captured_log.h"
#include "support/seeded_match.h"
#include "support/temporary_folder.h"
#include "ui/localization/language_switcher.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

constexpr double kBudgetMilliseconds = 16;

using Openers = std::map<std::string, std::function<void()>>;

Openers EveryScreen() {
    Openers openers;
    for (const auto& [name, build] : Shared<UIData>().m_UIPrefabs.All()) {
        openers[name] = [name] { UISystem::ShowUI(name); };
    }
    openers["SquadUI/kits"] = [] { UISystem::ShowUI("SquadUI")->Get<SquadUI>()->m_List = SquadUI::kKits; };
    return openers;
}

/// Building, the frame in which the screen fills its lists, and the layout.
double MillisecondsToOpen(Driver& driver, const char* scene, const std::function<void()>& open) {
    LoadScene(scene);
    driver.Wait(0.1f);
    driver.TheGame().Compose();

    const auto start = std::chrono::steady_clock::now();
    open();
    Shared<Scene>().Tick(1 / 60.f);
    Shared<CanvasSystem>().LayOut();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Each screen's first opening in a run, before its own texts have been shaped. The best of a few runs counts, so
/// that the machine's other work does not.
void OpenEveryScreen(benchmark::State& state, const char* language) {
    const CapturedLog log;
    Templates matchScreens;
    AddMatchScreenTemplates(matchScreens);
    std::map<std::string, double> best;
    for ([[maybe_unused]] auto run : state) {
        const TemporaryFolder folder;
        Driver driver(OfflineOptions(folder.Path()));
        driver.WaitFor([&] { return driver.SceneName() == kMenuScene; });
        SwitchLanguage(language);
        // Without a window the renderer starts when it is first needed; in the game it has long been running.
        driver.TheGame().Capture();
        for (const auto& [name, open] : EveryScreen()) {
            const double taken = MillisecondsToOpen(driver, matchScreens.Find(name) ? kMatchScene : kMenuScene, open);
            double& least = best.try_emplace(name, taken).first->second;
            least = std::min(least, taken);
        }
    }
    const auto slowest = std::ranges::max_element(best, {}, [](const auto& screen) { return screen.second; });
    state.counters["screens"] = static_cast<double>(best.size());
    state.counters["kit_list_ms"] = best["SquadUI/kits"];
    state.counters["slowest_ms"] = slowest->second;
    state.SetLabel("slowest: " + slowest->first);
    if (slowest->second > kBudgetMilliseconds) {
        state.SkipWithError(fmt::format("{} takes {:.1f} ms", slowest->first, slowest->second).c_str());
    }
}
BENCHMARK_CAPTURE(OpenEveryScreen, persian, "FA")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenEveryScreen, english, "EN")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora::test
