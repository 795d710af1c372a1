#pragma once

#include <map>
#include <vector>

#include "ads/tapsell_video_object.h"

namespace pelmora {

/// A scene's ad service: its rewarded-video placements, the interstitials and the standard banner.
class TapsellPlusControl final : public Component {
public:
    static inline Handle<TapsellPlusControl> m_Current;
    static inline std::string m_BannerResponseId, m_StandardBannerResponseId, m_IntersitialVideoResponseId;

    std::string m_IntersitialBannerZoneID = Shared<Settings>().ads.interstitialZone;
    std::string m_StandardBannerZoneId = Shared<Settings>().ads.standardBannerZone;
    std::string m_IntersitialVideoZoneID = Shared<Settings>().ads.videoInterstitialZone;
    /// The last request for an image interstitial failed.
    bool m_IsErrorInAdnetwork = false;
    std::vector<Handle<TapsellVideoObject>> m_VideoObjects;
    std::map<std::string, Handle<TapsellVideoObject>> m_VideoObjectsList;

    void RequestInterstitialBanner();
    static void ShowInterstitialBanner();

    /// `resume` follows however the video ends, and also when none comes.
    void RequestInterstitialVideoAd(Callback<> resume);
    void ShowInterstitialVideoAd() const;

    void RequestStandardBannerAd();
    static void ShowStandardBannerAd();
    static void HideStandardBanner();
    static void DisplayStandardBanner();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Callback<> m_Resume;
};

/// Once in a run, before any ad is requested.
void StartAdNetwork();

/// Gives a scene its ad service with every placement.
void AddAdService(Object& scene);

}  // namespace pelmora
