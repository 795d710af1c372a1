#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// A standard banner is 320 by 50; a native banner is laid out by the game.
enum class AdKind { RewardedVideo, Interstitial, StandardBanner, NativeBanner };

enum class BannerGravity { Top = 1, Bottom = 2, Left = 3, Right = 4, Centre = 5 };

/// An ad that has opened. Only a native banner has more than its zone id.
struct Ad {
    std::string zoneId;
    std::string title, description, callToAction;
    Picture image;
};

/// Exactly one of the two is called.
struct AdRequestCallbacks {
    std::function<void(const std::string& result)> onSuccess;
    std::function<void(const std::string& message)> onError;
};

/// Either the error, or: opened, rewarded if a rewarded video was watched far enough, closed.
struct AdShowCallbacks {
    std::function<void(const Ad&)> onOpened, onRewarded, onClosed;
    std::function<void(const std::string& message)> onError;
};

/// The ad network, reached by Shared<AdNetwork>(). Any callback may be left unset. Callbacks come from Poll(), never
/// from inside the call that was given them, and may come after their caller is gone: capture handles.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Succeeds with the network's name.
    virtual void Initialize(const std::string& appKey, AdRequestCallbacks callbacks) = 0;

    /// Succeeds with the response id by which the ad is shown.
    virtual void Request(AdKind kind, const std::string& zoneId, AdRequestCallbacks callbacks) = 0;

    /// Shows a rewarded video or an interstitial, or hands over the contents of a native banner.
    virtual void Show(const std::string& responseId, AdShowCallbacks callbacks) = 0;
    virtual void ShowStandardBanner(const std::string& responseId, BannerGravity vertical, BannerGravity horizontal,
                                    AdShowCallbacks callbacks) = 0;
    virtual void HideStandardBanner() = 0;
    virtual void DisplayStandardBanner() = 0;

    /// For the click areas of a native banner to call.
    virtual void ClickNativeBanner(const std::string& responseId) = 0;

    /// Makes the calls that were waiting when it began. The frame loop calls it once a frame.
    void Poll();

protected:
    template <class Value>
    void Deliver(std::function<void(const Value&)> callback, Value value) {
        if (callback) m_Waiting.emplace_back(std::bind_front(std::move(callback), std::move(value)));
    }

private:
    std::vector<std::function<void()>> m_Waiting;
};

}  // namespace engine
