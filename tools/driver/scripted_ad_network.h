/*
 * Stands in for a real ad network under the control of a test. The game's calls only record
 * requests and callbacks, while the script's calls, from Respond to Close, move an entry from one
 * stage to the next and hand the matching callback to Deliver. All of them work on the list
 * m_Requests, and every script step goes through Move, which picks the entry and checks that the
 * step is due. For a full-screen ad the order is Request, Respond, Show, Open, perhaps Reward,
 * then Close.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/ad_network.h"

namespace pelmora {

/// An ad network that does nothing of its own accord. Each step of the script moves on the oldest ad that waits for
/// that step, and throws when there is none; the game hears of it at the next Poll().
class ScriptedAdNetwork final : public engine::AdNetwork {
public:
    // The normal path runs from left to right. A failed request goes from Requested straight to
    // Over, a failed show from Showing to Over.
    enum class Stage { Requested, Loaded, Showing, Open, Over };

    struct Entry {
        engine::AdKind kind;
        std::string zoneId, responseId;
        Stage stage = Stage::Requested;
        // Set at the request, whereas show stays empty until Show() accepts the ad, which it does
        // before any step that uses those callbacks.
        engine::AdRequestCallbacks request;
        engine::AdShowCallbacks show;
        int clicks = 0;
    };

    std::vector<Entry> m_Requests;       ///< every request so far, the oldest first
    std::vector<std::string> m_AppKeys;  ///< one for each initialisation
    std::string m_InitializeError;       ///< empty: initialisation succeeds
    engine::Ad m_Contents;               ///< what a native banner hands over
    bool m_BannerHidden = false;
    std::pair<engine::BannerGravity, engine::BannerGravity> m_BannerGravity{};

    void Respond() {
        const Entry& ad = Move(Stage::Requested, Stage::Loaded);
        Deliver(ad.request.onSuccess, ad.responseId);
    }
    void FailRequest(std::string message = "no fill") {
        Deliver(Move(Stage::Requested, Stage::Over).request.onError, std::move(message));
    }
    void Open() {
        Entry& ad = Move(Stage::Showing, Stage::Open);
        Deliver(ad.show.onOpened, Contents(ad));
        // A banner stays; only what covers the screen goes on to a reward and a close.
        if (ad.kind == engine::AdKind::StandardBanner || ad.kind == engine::AdKind::NativeBanner)
            ad.stage = Stage::Over;
    }
    void FailShow(std::string message = "cannot be shown") {
        Deliver(Move(Stage::Showing, Stage::Over).show.onError, std::move(message));
    }
    void Reward() {
        // From Open to Open: this only checks that an ad is open and leaves it so, since Close()
        // still has to find it.
        const Entry& ad = Move(Stage::Open, Stage::Open);
        Deliver(ad.show.onRewarded, Contents(ad));
    }
    void Close() {
        const Entry& ad = Move(Stage::Open, Stage::Over);
        Deliver(ad.show.onClosed, Contents(ad));
    }
    // Lets a script ask whether a step would find an ad, instead of having it throw.
    bool Has(Stage stage) const { return std::ranges::count(m_Requests, stage, &Entry::stage) > 0; }

    void Initialize(const std::string& appKey, engine::AdRequestCallbacks callbacks) override {
        m_AppKeys.push_back(appKey);
        if (m_InitializeError.empty()) {
            Deliver(std::move(callbacks.onSuccess), std::string("Scripted"));
        } else {
            Deliver(std::move(callbacks.onError), m_InitializeError);
        }
    }
    void Request(engine::AdKind kind, const std::string& zoneId, engine::AdRequestCallbacks callbacks) override {
        // Numbered before the entry is added, so the first request gets "response-1". The ids stay
        // unique as long as no entry is taken out of the list.
        const std::string responseId = "response-" + std::to_string(m_Requests.size() + 1);
        m_Requests.push_back({kind, zoneId, responseId, Stage::Requested, std::move(callbacks)});
    }
    void Show(const std::string& responseId, engine::AdShowCallbacks callbacks) override {
        const auto ad = std::ranges::find(m_Requests, responseId, &Entry::responseId);
        // An ad can be shown once: after that its stage is no longer Loaded, and a second call
        // gets onError, as an unknown id does.
        if (ad == m_Requests.end() || ad->stage != Stage::Loaded) {
            Deliver(std::move(callbacks.onError), "no ad is loaded for " + responseId);
            return;
        }
        ad->stage = Stage::Showing;
        ad->show = std::move(callbacks);
    }
    void ShowStandardBanner(const std::string& responseId, engine::BannerGravity vertical,
                            engine::BannerGravity horizontal, engine::AdShowCallbacks callbacks) override {
        // A new banner is visible even if the one before it had been hidden.
        m_BannerHidden = false;
        m_BannerGravity = {vertical, horizontal};
        Show(responseId, std::move(callbacks));
    }
    void HideStandardBanner() override { m_BannerHidden = true; }
    void DisplayStandardBanner() override { m_BannerHidden = false; }
    void ClickNativeBanner(const std::string& responseId) override {
        const auto ad = std::ranges::find(m_Requests, responseId, &Entry::responseId);
        // A click only counts; it moves no stage, and an unknown id is ignored.
        if (ad != m_Requests.end()) ++ad->clicks;
    }

private:
    // New requests go to the back, so the first match is the oldest. The reference points into the
    // vector and holds only until the next Request(), which may reallocate it.
    Entry& Move(Stage from, Stage to) {
        const auto ad = std::ranges::find(m_Requests, from, &Entry::stage);
        if (ad == m_Requests.end()) throw std::logic_error("no ad is waiting for this step");
        ad->stage = to;
        return *ad;
    }

    engine::Ad Contents(const Entry& entry) const {
        // A copy, so that the zone of one ad does not end up in the shared contents.
        engine::Ad ad = m_Contents;
        ad.zoneId = entry.zoneId;
        return ad;
    }
};

}  // namespace pelmora
