/*
 * Creates the scene's ad service and drives its banners and interstitials. AddAdService builds one
 * video object per placement, OnCreate lists them by name, and the first frame requests or hides
 * the standard banner. Each ad takes two steps: a request brings a response id, which is kept in a
 * member, and the show step reads it from there.
 */
#include "ads/tapsell_plus_control.h"

#include "ads/ad_callbacks.h"
#include "ads/placements.h"
#include "data/scene_names.h"
#include "engine/scene/scene.h"

namespace pelmora {
namespace {

constexpr float kBannerDelay = 1;

}  // namespace

// The placements are listed this early so that any screen can subscribe on its first frame.
void TapsellPlusControl::OnCreate() {
    m_Current = this;
    // Reads what AddAdService puts in m_VideoObjects after adding this component, so it has to run
    // after that loop for the list to be filled.
    for (const auto& video : m_VideoObjects) m_VideoObjectsList[video->Owner().name] = video;
}

void TapsellPlusControl::OnFirstFrame() {
    // In the menu, in the full version or without a connection, the banner is hidden instead.
    if (AdsAreAvailable() && Shared<Scene>().Name() != kMenuScene) {
        RequestStandardBannerAd();
    } else {
        HideStandardBanner();
    }
}

void TapsellPlusControl::RequestInterstitialBanner() {
    const auto show = [this](const std::string& responseId) {
        // The flag tells how the last answered request went: a response clears it and an error
        // sets it.
        m_IsErrorInAdnetwork = false;
        m_BannerResponseId = responseId;
        ShowInterstitialBanner();
    };
    Shared<AdNetwork>().Request(AdKind::Interstitial, m_IntersitialBannerZoneID,
                                LoggedRequest({*this, show}, {*this, [this] { m_IsErrorInAdnetwork = true; }}));
}

void TapsellPlusControl::ShowInterstitialBanner() {
    Shared<AdNetwork>().Show(m_BannerResponseId, LoggedShow());
}

void TapsellPlusControl::RequestInterstitialVideoAd(Callback<> resume) {
    // Kept in a member because the show step, which runs only after the response, needs it as
    // well.
    m_Resume = std::move(resume);
    const auto show = [this](const std::string& responseId) {
        m_IntersitialVideoResponseId = responseId;
        ShowInterstitialVideoAd();
    };
    // Here `m_Resume` is the reaction to a failed request. After a successful one,
    // ShowInterstitialVideoAd passes it on for the close or the failure of the ad, so the caller
    // is resumed either way.
    Shared<AdNetwork>().Request(AdKind::Interstitial, m_IntersitialVideoZoneID, LoggedRequest({*this, show}, m_Resume));
}

void TapsellPlusControl::ShowInterstitialVideoAd() const {
    Shared<AdNetwork>().Show(m_IntersitialVideoResponseId, LoggedShow(m_Resume));
}

void TapsellPlusControl::RequestStandardBannerAd() {
    Log("requestedbannerad");
    const auto showSoon = [this](const std::string& responseId) {
        // Stored first, since the delayed call takes no argument and reads the id from the member.
        m_StandardBannerResponseId = responseId;
        After(kBannerDelay, ShowStandardBannerAd);
    };
    Shared<AdNetwork>().Request(AdKind::StandardBanner, m_StandardBannerZoneId, LoggedRequest({*this, showSoon}));
}

void TapsellPlusControl::ShowStandardBannerAd() {
    Shared<AdNetwork>().ShowStandardBanner(m_StandardBannerResponseId, BannerGravity::Top, BannerGravity::Right,
                                           LoggedShow());
}

void TapsellPlusControl::HideStandardBanner() {
    Shared<AdNetwork>().HideStandardBanner();
}

void TapsellPlusControl::DisplayStandardBanner() {
    Shared<AdNetwork>().DisplayStandardBanner();
}

void StartAdNetwork() {
    Shared<AdNetwork>().Initialize(
        Shared<Settings>().ads.appKey,
        {.onSuccess = [](const std::string& network) { Log("{} Initialized Successfully.", network); },
         .onError = [](const std::string& message) { Log("{}", message); }});
}

void AddAdService(Object& scene) {
    Object& ads = scene.AddChild("ads");
    auto& service = ads.Add<TapsellPlusControl>();
    // A copy, so looking up a key with `[]` below cannot add an entry to the shared settings.
    auto zones = Shared<Settings>().ads.videoZones;
    for (const std::string_view key : placement::kAll) {
        const std::string name(key);
        // The child must be named after its key, because OnCreate uses the owner's name as the key
        // for Placement.
        service.m_VideoObjects.emplace_back(ads.AddChild(name).Add<TapsellVideoObject>(zones[name]));
    }
}

}  // namespace pelmora
