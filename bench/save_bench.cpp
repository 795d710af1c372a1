#include <benchmark/benchmark.h>

#include "data/data_storage.h"
#include "engine/storage/preferences.h"
#include "support/temporary_folder.h"

namespace pelmora {
namespace {

/// Screens save from inside a frame, so this has to stay under a millisecond, waits for the disk included.
void SaveDataAfterOneChange(benchmark::State& state) {
    const test::TemporaryFolder folder;
    const SharedScope scope;
    Provide<Preferences>(folder.Path());
    DataStorage& data = Shared<DataStorage>();
    data.SaveData();
    for ([[maybe_unused]] auto _ : state) {
        ++data.Coin;
        data.SaveData();
    }
}
BENCHMARK(SaveDataAfterOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pelmora
