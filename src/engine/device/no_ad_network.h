#pragma once

#include "engine/device/ad_network.h"

namespace engine {

/// For a device without an ad network: everything that is asked of it fails and says why.
class NoAdNetwork final : public AdNetwork {
public:
    void Initialize(const std::string& /*appKey*/, AdRequestCallbacks callbacks) override { Refuse(callbacks); }
    void Request(AdKind /*kind*/, const std::string& /*zoneId*/, AdRequestCallbacks callbacks) override {
        Refuse(callbacks);
    }
    void Show(const std::string& /*responseId*/, AdShowCallbacks callbacks) override { Refuse(callbacks); }
    void ShowStandardBanner(const std::string& /*responseId*/, BannerGravity /*vertical*/, BannerGravity /*horizontal*/,
                            AdShowCallbacks callbacks) override {
        Refuse(callbacks);
    }
    void HideStandardBanner() override {}
    void DisplayStandardBanner() override {}
    void ClickNativeBanner(const std::string& /*responseId*/) override {}

private:
    template <class Callbacks>
    void Refuse(Callbacks& callbacks) {
        Deliver(std::move(callbacks.onError), std::string("There is no ad network on this device."));
    }
};

}  // namespace engine
