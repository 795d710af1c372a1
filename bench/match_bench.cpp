/*
 * Measures the match: how fast it plays undrawn, how often a frame allocates, what a drawn frame
 * costs beside a copied picture, and how seeded matches end. The first three play an EndlessMatch,
 * whose constructor returns only in open play, so that loading stays out of their figures. To
 * count allocations, the C library's allocating functions are replaced for the whole program by
 * ones that raise a counter and pass the call on.
 */
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "drawing.h"
#include "driver/scripted_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/fault.h"
#include "figures.h"
#include "match/soccer_game_control.h"
#include "process.h"
#include "support/captured_log.h"
#include "support/seeded_match.h"
#include "support/temporary_folder.h"

namespace {

/// Of each thread apart: a frame's work is the main thread's.
thread_local std::size_t t_Allocations = 0;

}  // namespace

// Every allocation passes through these, `new` and the libraries' own included.
extern "C" {
// The C library's own entry points. The replacements have to go through these, as a call to malloc
// would only come back to them. The memory is still of the library's heap, so its free needs no
// replacement.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    ++t_Allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++t_Allocations;
    return __libc_calloc(count, size);
}

// Counts once for each call, even if the block shrinks or grows where it lies.
void* realloc(void* memory, std::size_t size) {
    ++t_Allocations;
    return __libc_realloc(memory, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++t_Allocations;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    ++t_Allocations;
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}

namespace pelmora::test {
namespace {

constexpr double kFrame = 1 / 60.0;

/// A match between the scripted player and the computer, on a clock that never runs out.
class EndlessMatch {
public:
    explicit EndlessMatch(int stadium = 0, int weather = 0) {
        // The choices go into the shared data before the match scene is entered.
        Shared<GameplayData>().m_FieldNum = stadium;
        Shared<DataStorage>().m_WeatherNumber = weather;
        Shared<DataStorage>().PowerNums = {power::kFreeze, power::kDoubleGoals};
        EnterMatchScene(m_Driver);
        m_Driver.WaitFor(IsOpenPlay);
    }

    static bool IsOpenPlay() { return SoccerGameControl::m_Main->m_GameState == GameStates::Match; }

    void Frame() {
        SoccerGameControl& match = *SoccerGameControl::m_Main;
        // Turns the clock back during its last second, before the frame is played: with a maximum
        // of 90, as soon as it has passed 89.
        if (match.m_MatchTime > match.m_MatchMaxTime - 1) match.m_MatchTime = 0;
        m_Driver.Frame();
    }
    Game& TheGame() { return m_Driver.TheGame(); }

private:
    CapturedLog m_Log;
    TemporaryFolder m_Folder;
    // Declared after the folder whose path it takes, and so destroyed before that folder is.
    Driver m_Driver{OfflineOptions(m_Folder.Path())};
    ScriptedPlayer m_Player;
};

void MatchWithoutDrawing(benchmark::State& state) {
    EndlessMatch match;
    const double start = ProcessSeconds();
    for ([[maybe_unused]] auto frame : state) match.Frame();
    // The 20000 frames are 333 seconds of play, so the target of 300 leaves them about 1.1 seconds
    // of CPU.
    Report("Match", "without drawing, faster than real time", kFrame * state.iterations() / (ProcessSeconds() - start),
           "x", AtLeast(300));
}
BENCHMARK(MatchWithoutDrawing)->Iterations(20000);

void MatchFrameAllocations(benchmark::State& state) {
    EndlessMatch match;
    std::vector<std::size_t> counts;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = t_Allocations;
        match.Frame();
        match.TheGame().Compose();
        // Only frames that end in open play count. The difference is taken before push_back may
        // allocate, and the next frame reads the counter afresh, so the growth of the list is in
        // no count.
        if (EndlessMatch::IsOpenPlay()) counts.push_back(t_Allocations - before);
    }
    std::ranges::sort(counts);
    // Of 5400 sorted counts this takes the one at index 2700, so the target is met only if more
    // than half of the frames allocate nothing.
    Report("Match", "allocations of the main thread, malloc's included, in the median frame of open play",
           static_cast<double>(counts[counts.size() / 2]), "", AtMost(0));
    Report("Match", "frames of open play with none", 100.0 * std::ranges::count(counts, 0) / std::ssize(counts), "%");
}
BENCHMARK(MatchFrameAllocations)->Iterations(5400);

/// Alternates a frame of the match with one that only copies a full-screen picture.
void MatchDrawnFrame(benchmark::State& state) {
    EndlessMatch match(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    AgainstACopy cost(match.TheGame());
    std::size_t mostCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        cost.Measure([&] {
            match.Frame();
            match.TheGame().Present();
        });
        // Played but not drawn, so that the few drawn frames see much of a match.
        for (int skipped = 0; skipped < 9; ++skipped) match.Frame();
        // Composed outside Measure, so that counting the draw calls adds to neither side of the
        // comparison.
        mostCalls = std::max(mostCalls, match.TheGame().Compose().Batches().size());
    }
    const std::string scene = fmt::format("stadium {}, weather {}: ", state.range(0), state.range(1));
    const std::string topic = "Drawing off screen, " + RendererThreads();
    Report(topic, scene + "most draw calls", static_cast<double>(mostCalls), "", AtMost(30));
    Report(topic, scene + "CPU a frame", cost.FrameMilliseconds(), "ms");
    Report(topic, scene + "against copying one picture", cost.Ratio(), "x", AtMost(3));
}
// Each iteration plays ten frames and draws one of them, so 200 iterations cover 2000 frames, some
// 33 seconds of play.
BENCHMARK(MatchDrawnFrame)
    ->ArgNames({"stadium", "weather"})
    ->Args({0, 0})
    ->Args({0, 3})
    ->Args({1, 1})
    ->Args({4, 2})
    ->Iterations(200);

// Plays seeds 1, 2, 3 and so on, and stops at the first match with a problem, naming its seed so
// that the match can be played again.
void SeededMatches(benchmark::State& state, const char* player, PlayStyle style) {
    constexpr std::uint64_t kReplayEvery = 10;
    const CapturedLog log;
    const int faults = FaultCount();
    std::uint64_t seed = 0;
    double goalsFor = 0, goalsAgainst = 0, won = 0, lost = 0;
    float longestLull = 0;
    for ([[maybe_unused]] auto match : state) {
        MatchOutcome outcome = PlaySeededMatch(++seed, style);
        // Every tenth seed is played twice. The same seed and style must give the same
        // fingerprint, or a reported seed would not bring its match back.
        if (seed % kReplayEvery == 0 && PlaySeededMatch(seed, style).fingerprint != outcome.fingerprint) {
            outcome.problem = "the replay differs";
        }
        // The count was taken before the first match and the run ends as soon as it changes, so a
        // fault belongs to the seed just played or to its replay.
        if (FaultCount() != faults) outcome.problem = "a hook threw";
        if (!outcome.problem.empty()) {
            return state.SkipWithError(fmt::format("seed {}: {}", seed, outcome.problem).c_str());
        }
        const auto [own, other] = outcome.score;
        goalsFor += own;
        goalsAgainst += other;
        won += own > other;
        lost += own < other;
        longestLull = std::max(longestLull, outcome.longestLull);
    }
    // The seed rises once a match from zero, so after the loop it is also the number of matches.
    const auto matches = static_cast<double>(seed);
    const std::string topic = fmt::format("Seeded matches: {} of {} play, all ended in bounds", seed, player);
    // Gives a row its target only for the style it is meant for: the scripted player is to win at
    // least 18 of 36 matches, the still one to lose as many. Draws count as neither.
    const auto usually = [style](PlayStyle which) { return style == which ? AtLeast(50) : Target{}; };
    Report(topic, "goals for, a match", goalsFor / matches, "");
    Report(topic, "goals against, a match", goalsAgainst / matches, "");
    Report(topic, "won", 100 * won / matches, "%", usually(PlayStyle::Scripted));
    Report(topic, "lost", 100 * lost / matches, "%", usually(PlayStyle::Still));
    Report(topic, "longest that the ball lay still", longestLull, "s");
}
BENCHMARK_CAPTURE(SeededMatches, erratic, "erratic", PlayStyle::Erratic)->Iterations(200);
BENCHMARK_CAPTURE(SeededMatches, still, "still", PlayStyle::Still)->Iterations(36);
BENCHMARK_CAPTURE(SeededMatches, scripted, "scripted", PlayStyle::Scripted)->Iterations(36);

}  // namespace
}  // namespace pelmora::test
