/*
 * Takes a native banner from request to display. The first frame starts the request, its response
 * id is stored and shown, and OnOpened then fills the widgets from the ad.
 */
#include "ads/native_ad_handler.h"

#include "ads/ad_callbacks.h"

namespace pelmora {

void NativeAdHandler::OnFirstFrame() {
    if (AdsAreAvailable()) {
        RequestNativeAd();
    } else {
        Owner().Destroy();
    }
}

void NativeAdHandler::RequestNativeAd() {
    AdRequestCallbacks callbacks = LoggedRequest({});
    // This replaces the success reaction of LoggedRequest, log line included, and leaves its error
    // logging in place.
    callbacks.onSuccess = Callback<const std::string&>(*this, [this](const std::string& responseId) {
        Log("On Response {}", responseId);
        // From here on the field holds the response id, which both showing and clicking the banner
        // need.
        NativeAdUnitId = responseId;
        ShowNativeBanneraAd();
    });
    Shared<AdNetwork>().Request(AdKind::NativeBanner, NativeAdUnitId, std::move(callbacks));
}

void NativeAdHandler::ShowNativeBanneraAd() {
    const auto setLoaded = [this](bool loaded) {
        AdLoaded->SetActive(loaded);
        AdLoading->SetActive(!loaded);
    };
    // The bound `false` brings the spinner back when the ad closes or fails.
    AdShowCallbacks callbacks = LoggedShow({*this, setLoaded, false});
    callbacks.onOpened = Callback<const Ad&>(*this, &NativeAdHandler::OnOpened);
    Shared<AdNetwork>().Show(NativeAdUnitId, std::move(callbacks));
    setLoaded(true);
}

void NativeAdHandler::OnOpened(const Ad& ad) const {
    Log("onOpenAd {}", ad.zoneId);
    AdHeadline->SetText(ad.title);
    AdDescription->SetText(ad.description);
    AdIconTexture->picture = ad.image;
    // Keeps the width and fits the height to the picture: one of 440 by 200 becomes 220 by 100.
    // Without a picture or a width the old size stays, which also avoids dividing by zero.
    if (const Vec2 size = ad.image ? ad.image->bounds.Size() : Vec2(0); size.x > 0) {
        AdIconTexture->layout.size = {kImageWidth, kImageWidth * size.y / size.x};
    }
    Log("AdHeadline:{}", ad.title);
    Log("callToActionText:{}", ad.callToAction);
    Log("description:{}", ad.description);
    Log("landscapeBannerImage:{}", ad.image ? ad.image->name : "");
}

void NativeAdHandler::BtnOpenAd() const {
    Shared<AdNetwork>().ClickNativeBanner(NativeAdUnitId);
}

}  // namespace pelmora
