/*
 * Times scene ticks with six figures in the scene and reports the CPU that one tick takes.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "figures.h"
#include "match/figure/outfit.h"
#include "process.h"

namespace pelmora {
namespace {

/// One frame of a match's six footballers, each between two running clips.
void AnimateSixFigures(benchmark::State& state) {
    const SharedScope scope;
    Shared<Templates>().Add("PlayerBody", BuildPlayerBody);
    for (int footballer = 0; footballer < 6; ++footballer) {
        CreateFigure({.footballer = footballer, .slot = 1}, SceneRoot()).m_Animator->SetFloat("run-blend", 1);
    }
    // Starts once the figures are built, so that only ticks count: 0.3 s over 1000 of them gives
    // 300 us.
    const double start = ProcessSeconds();
    for ([[maybe_unused]] auto frame : state) Shared<Scene>().Tick(1 / 60.f);
    Report("Match", "animating six figures, CPU a frame", (ProcessSeconds() - start) * 1e6 / state.iterations(), "us");
}
// With no fixed count the library may run this several times; the last run's figure stands.
BENCHMARK(AnimateSixFigures);

}  // namespace
}  // namespace pelmora
