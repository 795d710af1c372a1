#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include "driver/scripted_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/fault.h"
#include "match/soccer_game_control.h"
#include "support/captured_log.h"
#include "support/seeded_match.h"
#include "support/temporary_folder.h"

namespace {

thread_local std::size_t t_Allocations = 0;

}  // namespace

// Never inlined, or the compiler takes the pairing of new with free for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace pelmora::test {
namespace {

constexpr double kFrame = 1 / 60.0;

/// A match between the scripted player and the computer, on a clock that never runs out.
class EndlessMatch {
public:
    explicit EndlessMatch(int stadium = 0, int weather = 0) {
        Shared<GameplayData>().m_FieldNum = stadium;
        Shared<DataStorage>().m_WeatherNumber = weather;
        Shared<DataStorage>().PowerNums = {power::kFreeze, power::kDoubleGoals};
        EnterMatchScene(m_Driver);
        m_Driver.WaitFor(IsOpenPlay);
    }

    static bool IsOpenPlay() { return SoccerGameControl::m_Main->m_GameState == GameStates::Match; }

    void Frame() {
        SoccerGameControl& match = *SoccerGameControl::m_Main;
        if (match.m_MatchTime > match.m_MatchMaxTime - 1) match.m_MatchTime = 0;
        m_Driver.Frame();
    }
    Game& TheGame() { return m_Driver.TheGame(); }

private:
    CapturedLog m_Log;
    TemporaryFolder m_Folder;
    Driver m_Driver{OfflineOptions(m_Folder.Path())};
    ScriptedPlayer m_Player;
};

/// Of every thread: a renderer without a graphics card draws on several.
double ProcessSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void MatchWithoutDrawing(benchmark::State& state) {
    EndlessMatch match;
    for ([[maybe_unused]] auto frame : state) match.Frame();
    state.counters["times_real_time"] = {kFrame, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(MatchWithoutDrawing)->Unit(benchmark::kMicrosecond);

void MatchFrameAllocations(benchmark::State& state) {
    EndlessMatch match;
    std::vector<std::size_t> counts;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = t_Allocations;
        match.Frame();
        match.TheGame().Compose();
        if (EndlessMatch::IsOpenPlay()) counts.push_back(t_Allocations - before);
    }
    std::ranges::sort(counts);
    state.counters["median_allocations"] = static_cast<double>(counts[counts.size() / 2]);
    state.counters["frames_with_none"] = static_cast<double>(std::ranges::count(counts, 0)) / std::ssize(counts);
}
BENCHMARK(MatchFrameAllocations)->Iterations(5400)->Unit(benchmark::kMicrosecond);

/// Alternates a frame of the match with one that only copies a full-screen picture.
void MatchDrawnFrame(benchmark::State& state) {
    EndlessMatch match(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Renderer& renderer = Shared<Renderer>();
    const Picture picture = MakePicture(match.TheGame().Capture());
    DrawList copy;
    copy.Reset(ScreenSize());
    copy.Add(*picture, Affine::Of(ScreenSize() / 2.f));

    const auto secondsFor = [&](const auto& draw) {
        const double start = ProcessSeconds();
        draw();
        renderer.Finish();
        return ProcessSeconds() - start;
    };
    double matchSeconds = 0, copySeconds = 0;
    std::size_t mostCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        matchSeconds += secondsFor([&] {
            match.Frame();
            match.TheGame().Present();
        });
        copySeconds += secondsFor([&] { renderer.Present(copy, kClear); });
        mostCalls = std::max(mostCalls, match.TheGame().Compose().Batches().size());
    }
    state.counters["most_draw_calls"] = static_cast<double>(mostCalls);
    state.counters["cpu_ms"] = {matchSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["times_a_copy"] = matchSeconds / copySeconds;
}
BENCHMARK(MatchDrawnFrame)
    ->ArgNames({"stadium", "weather"})
    ->Args({0, 0})
    ->Args({0, 3})
    ->Args({1, 1})
    ->Args({4, 2})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

void SeededMatches(benchmark::State& state, PlayStyle style) {
    constexpr std::uint64_t kReplayEvery = 10;
    const CapturedLog log;
    const int faults = FaultCount();
    std::uint64_t seed = 0;
    const auto tally = [&](const char* name, double value) {
        state.counters[name] = {state.counters[name] + value, benchmark::Counter::kAvgIterations};
    };
    for ([[maybe_unused]] auto match : state) {
        MatchOutcome outcome = PlaySeededMatch(++seed, style);
        if (seed % kReplayEvery == 0 && PlaySeededMatch(seed, style).fingerprint != outcome.fingerprint) {
            outcome.problem = "the replay differs";
        }
        if (FaultCount() != faults) outcome.problem = "a hook threw";
        if (!outcome.problem.empty()) {
            state.SkipWithError(fmt::format("seed {}: {}", seed, outcome.problem).c_str());
            break;
        }
        const auto [own, other] = outcome.score;
        tally("goals_for", own);
        tally("goals_against", other);
        tally("won", own > other);
        tally("lost", own < other);
        auto& longestLull = state.counters["longest_lull"].value;
        longestLull = std::max<double>(longestLull, outcome.longestLull);
    }
}
BENCHMARK_CAPTURE(SeededMatches, erratic, PlayStyle::Erratic)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeededMatches, still, PlayStyle::Still)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeededMatches, scripted, PlayStyle::Scripted)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora::test
