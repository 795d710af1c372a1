/*
 * Fetches a rewarded video behind a waiting screen, shows it and passes the reward on. Try sends
 * the request, and its answer lands in OnResponse or OnRequestError. A video that arrives is shown
 * at once by the coroutine, and m_VideoFound and m_AdCompleteSeen then tell OnShowOver how the
 * showing went.
 */
#include "ads/tapsell_video_object.h"

#include "ads/ad_callbacks.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr Message kVideoCutShort{15, 14};
constexpr int kAttempts = 2;
constexpr float kNoVideoSeconds = 2;

}  // namespace

void TapsellVideoObject::RequestVideoAd() {
    UISystem::ShowUI(VideoWaitingUI::kName);
    Try(1);
}

void TapsellVideoObject::StopRequest() {
    UISystem::RemoveUI(VideoWaitingUI::kName);
}

bool TapsellVideoObject::TapsellError_OK() {
    // With this set, the next request that fails ends with the notice at its first attempt instead
    // of trying again.
    m_DataStorage.m_ShowTapsellErrorMessage = true;
    return true;
}

void TapsellVideoObject::Try(int attempt) {
    AdRequestCallbacks callbacks = LoggedRequest({*this, &TapsellVideoObject::OnResponse});
    callbacks.onError = Callback<const std::string&>(*this, &TapsellVideoObject::OnRequestError, attempt);
    Shared<AdNetwork>().Request(AdKind::RewardedVideo, m_VideoZoneID, std::move(callbacks));
}

void TapsellVideoObject::OnResponse(const std::string& responseId) {
    m_DataStorage.m_ShowTapsellErrorMessage = false;
    m_VideoFound = true;
    m_VideoResponseID = responseId;
    ShowVideoAd();
}

// A network that is known to be failing is not asked twice, nor logged again, until a video has arrived.
void TapsellVideoObject::OnRequestError(int attempt, const std::string& message) {
    // The flag lives in shared storage, so a video arriving for another placement can clear it
    // between two attempts. The count still ends this request at the second.
    if (m_DataStorage.m_ShowTapsellErrorMessage || attempt == kAttempts) {
        StopRequest();
        // Otherwise the button that asked would seem to do nothing.
        ShowTextNotice("ads.no-video").AutoCloseMessage(kNoVideoSeconds);
        return;
    }
    Log("Error {}", message);
    m_DataStorage.m_ShowTapsellErrorMessage = true;
    Try(attempt + 1);
}

Routine TapsellVideoObject::Co_ShowVideo() {
    while (!m_VideoFound) co_await NextFrame();
    AdShowCallbacks callbacks = LoggedShow({*this, &TapsellVideoObject::OnShowOver});
    callbacks.onOpened = Callback<const Ad&>(*this, &TapsellVideoObject::OnOpened);
    callbacks.onRewarded = Callback<const Ad&>(*this, &TapsellVideoObject::OnRewarded);
    Shared<AdNetwork>().Show(m_VideoResponseID, std::move(callbacks));
}

void TapsellVideoObject::OnOpened(const Ad& ad) {
    StopRequest();
    // Cleared when the video opens, so an m_VideoFound still set in OnShowOver means that the
    // showing ended before it began.
    m_VideoFound = m_AdCompleteSeen = false;
    Log("onOpenAd {}", ad.zoneId);
}

void TapsellVideoObject::OnRewarded(const Ad& ad) {
    m_AdCompleteSeen = true;
    CallOnHandleReward();
    Log("onReward {}", ad.zoneId);
}

void TapsellVideoObject::OnShowOver() {
    const bool neverOpened = m_VideoFound;
    if (neverOpened) {
        // OnOpened, which otherwise closes the waiting screen, has not run.
        StopRequest();
    } else if (!m_AdCompleteSeen) {
        ShowNotice(kVideoCutShort);
    }
}

}  // namespace pelmora
