/*
 * Opens the pages and shares the text of the store that the build flags in DataStorage select,
 * using the values in Settings. Each action asks BuildStore anew and must allow for null, which
 * stands for a build for no store.
 */
#include "data/store_links.h"

#include "data/data_storage.h"
#include "engine/device/device.h"

namespace pelmora::store {
namespace {

const Settings::Store* BuildStore() {
    const DataStorage& data = Shared<DataStorage>();
    // Tested first, so this store wins if both flags are set. The pointer leads into the shared
    // Settings and is not the caller's to delete.
    if (data.m_BazaarBuildType) return &Shared<Settings>().bazaar;
    return data.m_MyketBuildType ? &Shared<Settings>().myket : nullptr;
}

}  // namespace

void OpenGamePage() {
    if (const Settings::Store* store = BuildStore()) Shared<Device>().OpenLink(store->gamePage);
}

void OpenRatingPage() {
    const Settings::Store* store = BuildStore();
    if (!store) return;
    if (store->ratingApplication.empty()) {
        Shared<Device>().OpenLink(store->ratingPage);
    } else {
        Shared<Device>().OpenRatingPage(store->ratingApplication, store->ratingPage);
    }
}

void OpenMakerPage() {
    if (const Settings::Store* store = BuildStore()) Shared<Device>().OpenLink(store->makerPage);
}

void ShareGame() {
    const Settings::Store* store = BuildStore();
    Shared<Device>().ShareText("SUBJECT", store ? store->shareText : "");
}

}  // namespace pelmora::store
