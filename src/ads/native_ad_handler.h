#pragma once

#include "data/settings.h"
#include "engine/device/ad_network.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// A banner that the game lays out itself. Its panel is removed when there is no ad to be had.
class NativeAdHandler final : public Component {
public:
    static constexpr float kImageWidth = 220;

    /// The zone id, and then the response id of the banner that arrived.
    std::string NativeAdUnitId = Shared<Settings>().ads.nativeBannerZone;
    Handle<Image> AdIconTexture;
    Handle<Label> AdHeadline, AdDescription;
    Handle<Object> AdLoaded, AdLoading;

    void RequestNativeAd();
    void ShowNativeBanneraAd();
    void BtnOpenAd() const;

private:
    void OnFirstFrame() override;
    void OnOpened(const Ad& ad) const;
};

/// A native banner's panel, 620 units wide. Off Android, where none could ever load, it stays hidden.
Widget NativeBanner(Widget parent);

}  // namespace pelmora
