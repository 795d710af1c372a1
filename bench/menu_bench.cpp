#include <map>

#include <benchmark/benchmark.h>

#include "drawing.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "every_screen.h"
#include "figures.h"
#include "process.h"
#include "support/captured_log.h"
#include "support/seeded_match.h"
#include "support/temporary_folder.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/language_switcher.h"

namespace pelmora::test {
namespace {

/// Building, the frame in which the screen fills its lists, and the layout.
double MillisecondsToOpen(Driver& driver, const ScreenToOpen& screen) {
    LoadScene(screen.scene);
    driver.Wait(0.1f);
    driver.TheGame().Compose();

    const double start = WallSeconds();
    screen.open();
    Shared<Scene>().Tick(1 / 60.f);
    Shared<CanvasSystem>().LayOut();
    return (WallSeconds() - start) * 1000;
}

/// Each screen's first opening in a run, before its own texts have been shaped. The best of a few runs counts, so
/// that the machine's other work does not.
void OpenEveryScreen(benchmark::State& state, const char* language) {
    const CapturedLog log;
    std::map<std::string, double> best;
    for ([[maybe_unused]] auto run : state) {
        const TemporaryFolder folder;
        Driver driver(OfflineOptions(folder.Path()));
        driver.WaitFor([&] { return driver.SceneName() == kMenuScene; });
        SwitchLanguage(language);
        // Without a window the renderer starts when it is first needed; in the game it has long been running.
        driver.TheGame().Capture();
        for (const ScreenToOpen& screen : EveryScreen()) {
            const double taken = MillisecondsToOpen(driver, screen);
            double& least = best.try_emplace(screen.name, taken).first->second;
            least = std::min(least, taken);
        }
    }
    const auto& [slowest, taken] =
        *std::ranges::max_element(best, {}, [](const auto& screen) { return screen.second; });
    constexpr double kBudget = 16;
    const char* topic = "Building and laying out a screen";
    Report(topic, fmt::format("{}: the kit list", language), best[kKitList], "ms", AtMost(kBudget));
    Report(topic, fmt::format("{}: the slowest of {}, {}", language, best.size(), slowest), taken, "ms",
           AtMost(kBudget));
}
BENCHMARK_CAPTURE(OpenEveryScreen, persian, "FA")->Iterations(3);
BENCHMARK_CAPTURE(OpenEveryScreen, english, "EN")->Iterations(3);

void MenuDrawnFrames(benchmark::State& state) {
    const CapturedLog log;
    const TemporaryFolder folder;
    Driver driver(OfflineOptions(folder.Path()));
    const auto draw = [&](int frames) {
        const double start = ProcessSeconds();
        for (int frame = 0; frame < frames; ++frame) {
            driver.Frame();
            driver.TheGame().Present();
            Shared<Renderer>().Finish();
        }
        return (ProcessSeconds() - start) * 1000 / frames;
    };
    const auto measure = [&](const std::string& what) {
        constexpr int kFrames = 30;
        driver.Wait(1);
        draw(2);
        Report("Drawing off screen, " + RendererThreads(), what + ": CPU a frame", draw(kFrames), "ms");
    };
    for ([[maybe_unused]] auto once : state) {
        measure("the splash");
        ShowBareHub(driver);
        measure("the hub");
        ShowNoInternet(NoticeLife::UntilClosed);
        measure("a dialog over the hub");
        UISystem::ShowOnly("SquadUI");
        measure("the squad page");
        UISystem::ShowOnly("CoinShopUI");
        measure("the shop");
    }
}
BENCHMARK(MenuDrawnFrames)->Iterations(1);

}  // namespace
}  // namespace pelmora::test
