/*
 * Builds the callback sets that the ad network is given, adding a log line before each reaction,
 * and decides whether ads are to be requested at all.
 */
#include "ads/ad_callbacks.h"

#include "data/data_storage.h"

namespace pelmora {

AdRequestCallbacks LoggedRequest(Callback<const std::string&> onResponse, Callback<> onError) {
    return {
        .onSuccess =
            [onResponse = std::move(onResponse)](const std::string& responseId) {
                Log("on response {}", responseId);
                onResponse(responseId);
            },
        .onError =
            [onError = std::move(onError)](const std::string& message) {
                // The message ends in the log, and the reaction learns only that the request
                // failed.
                Log("Error {}", message);
                onError();
            },
    };
}

AdShowCallbacks LoggedShow(Callback<> onOver) {
    // Closing and failing each hold their own copy of `onOver`, since either can end a showing.
    return {
        .onOpened = [](const Ad& ad) { Log("onOpenAd {}", ad.zoneId); },
        .onClosed =
            [onOver](const Ad& ad) {
                Log("onCloseAd {}", ad.zoneId);
                onOver();
            },
        .onError =
            [onOver](const std::string& message) {
                Log("onError {}", message);
                onOver();
            },
    };
}

bool AdsAreAvailable() {
    // The full version is tested first, so the connection is not checked for a player who gets no
    // ads.
    const auto& storage = Shared<DataStorage>();
    return !storage.FullVersion && storage.CheckInternet();
}

}  // namespace pelmora
