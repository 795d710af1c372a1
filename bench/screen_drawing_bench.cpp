#include <algorithm>
#include <numeric>
#include <ranges>

#include <benchmark/benchmark.h>

#include "drawing.h"
#include "engine/render/settled_frame.h"
#include "every_screen.h"
#include "figures.h"
#include "match/soccer_game_control.h"
#include "support/captured_log.h"
#include "support/seeded_match.h"
#include "support/temporary_folder.h"

namespace pelmora::test {
namespace {

constexpr double kMostScreens = 2, kMostCopies = 2;
constexpr int kFrames = 6, kCostliest = 3;
/// Still layers are drawn into their pictures once they have held still for some frames drawn, and one picture is
/// made a frame; waiting draws none. A screen makes at most a few.
constexpr int kFramesToSettle = SettledFrame::kFramesBeforeAPicture + 4;
/// Long enough for a screen's entrance to be over.
constexpr float kSettlingSeconds = 1.5f;

struct ScreenCost {
    std::string name;
    DrawList::Fill fill;
    double copyMilliseconds, copies;
};

ScreenCost MeasureShown(Driver& driver, const std::string& name) {
    driver.Wait(kSettlingSeconds);
    // Before the frames that settle, since it composes a frame of its own.
    AgainstACopy cost(driver.TheGame());
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        driver.Frame();
        driver.TheGame().Present();
    }
    DrawList::Fill most;
    for (int frame = 0; frame < kFrames; ++frame) {
        cost.Measure([&] {
            driver.Frame();
            driver.TheGame().Present();
        });
        const DrawList::Fill fill = driver.TheGame().Composed().Area();
        if (fill.solid + fill.blended > most.solid + most.blended) most = fill;
    }
    const float screen = ScreenSize().x * ScreenSize().y;
    return {name, {most.solid / screen, most.blended / screen}, cost.CopyMilliseconds(), cost.Ratio()};
}

void ReportCost(const ScreenCost& cost) {
    const char* topic = "Drawing every screen: screens' worth of pixels a frame, CPU against a full-screen copy";
    Report(topic, cost.name + ": blended", cost.fill.blended, "");
    Report(topic, cost.name + ": blended and solid", cost.fill.blended + cost.fill.solid, "", AtMost(kMostScreens));
    Report(topic, cost.name + ": CPU a frame", cost.copies, "x", AtMost(kMostCopies));
}

void ReportCostliest(std::vector<ScreenCost> costs) {
    const std::string topic =
        "Drawing: the costliest screens, CPU a frame against a full-screen copy, " + RendererThreads();
    const auto copies = std::views::transform(costs, &ScreenCost::copyMilliseconds);
    Report(topic, "a full-screen copy, drawn in turns with the screens: CPU a frame",
           std::accumulate(copies.begin(), copies.end(), 0.0) / static_cast<double>(costs.size()), "ms");
    std::ranges::sort(costs, std::ranges::greater{}, &ScreenCost::copies);
    for (int rank = 0; rank < kCostliest; ++rank) {
        Report(topic, fmt::format("{}. {}", rank + 1, costs[rank].name), costs[rank].copies, "x", AtMost(kMostCopies));
    }
}

/// Each screen over the scene it opens in, and a match in open play, drawn off screen.
void DrawEveryScreen(benchmark::State& state) {
    const CapturedLog log;
    for ([[maybe_unused]] auto once : state) {
        const TemporaryFolder folder;
        Driver driver(OfflineOptions(folder.Path()));
        driver.WaitFor([&] { return driver.SceneName() == kMenuScene; });
        std::vector<ScreenCost> costs;
        for (const ScreenToOpen& screen : EveryScreen()) {
            LoadScene(screen.scene);
            driver.Wait(0.1f);
            screen.open();
            costs.push_back(MeasureShown(driver, screen.name));
        }
        EnterMatchScene(driver);
        driver.SetAutoplay(true);
        driver.WaitFor([] { return SoccerGameControl::m_Main->m_GameState == GameStates::Match; });
        costs.push_back(MeasureShown(driver, "a match in play"));

        for (const ScreenCost& cost : costs) ReportCost(cost);
        ReportCostliest(costs);
    }
}
BENCHMARK(DrawEveryScreen)->Iterations(1);

}  // namespace
}  // namespace pelmora::test
