#include <benchmark/benchmark.h>

#include "data/data_storage.h"
#include "engine/storage/preferences.h"
#include "figures.h"
#include "process.h"
#include "support/temporary_folder.h"

namespace pelmora {
namespace {

/// Screens save from inside a frame, so this has to stay under a millisecond. A commit to the write-ahead log does not
/// wait for the disk; the log is written through to it when it is folded back into the store.
void SaveDataAfterOneChange(benchmark::State& state) {
    const test::TemporaryFolder folder;
    const SharedScope scope;
    Provide<Preferences>(folder.Path());
    DataStorage& data = Shared<DataStorage>();
    data.SaveData();
    const double start = WallSeconds();
    for ([[maybe_unused]] auto _ : state) {
        ++data.Coin;
        data.SaveData();
    }
    Report("Saving", "SaveData after one changed field, not waiting for the disk",
           (WallSeconds() - start) * 1000 / state.iterations(), "ms", AtMost(1));
}
BENCHMARK(SaveDataAfterOneChange)->UseRealTime();

}  // namespace
}  // namespace pelmora
