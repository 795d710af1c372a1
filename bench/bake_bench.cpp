/*
 * Runs the baker as a child process twice in one folder: first from nothing, to time a full bake,
 * then unchanged, to count the files it writes again and add up the size of its output. A bake
 * that exits with anything but zero ends the benchmark with its log as the error.
 */
#include <filesystem>

#include <benchmark/benchmark.h>

#include "figures.h"
#include "process.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace pelmora::test {
namespace {

void Bake(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The log has a folder of its own, or it would count below among the files that the second
    // bake writes.
    const TemporaryFolder folder, logs;
    const std::string out = folder.Path() + "/assets", log = logs.Path() + "/log";
    const auto bake = [&] {
        return ChildProcess({PELMORA_PYTHON, "-B", PELMORA_BAKER, "--out", out, "--cache", folder.Path() + "/cache"},
                            log)
                   .Wait() == 0;
    };
    for ([[maybe_unused]] auto once : state) {
        const double start = WallSeconds();
        if (!bake()) return state.SkipWithError(FileText(log).c_str());
        Report("Assets", "a full bake", WallSeconds() - start, "s", AtMost(60));
    }

    const auto baked = fs::file_time_type::clock::now();
    if (!bake()) return state.SkipWithError(FileText(log).c_str());
    double rewritten = 0, bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file()) continue;
        rewritten += entry.last_write_time() > baked;
        if (entry.path().native().starts_with(out)) bytes += static_cast<double>(entry.file_size());
    }
    Report("Assets", "files that an unchanged bake writes", rewritten, "", AtMost(0));
    Report("Assets", "the baked assets", bytes / (1024 * 1024), "MB", AtMost(40));
}
// A second iteration would find the first one's cache and assets, and would no longer time a full
// bake.
BENCHMARK(Bake)->Iterations(1);

}  // namespace
}  // namespace pelmora::test
