#pragma once

#include "data/data_storage.h"
#include "engine/device/ad_network.h"
#include "engine/scene/callback.h"

namespace pelmora {

/// One place in the game where a video can be watched for a reward. Its object is named by the placement's key.
class TapsellVideoObject final : public Component {
public:
    std::string m_VideoZoneID, m_VideoResponseID;
    /// A video has arrived and waits to be shown.
    bool m_VideoFound = false;
    /// False from the moment a video opens until its reward.
    bool m_AdCompleteSeen = true;
    DataStorage& m_DataStorage = Shared<DataStorage>();
    Event<> OnHandleReward;

    explicit TapsellVideoObject(std::string zoneId) : m_VideoZoneID(std::move(zoneId)) {}

    void RequestVideoAd();
    /// Closes the waiting screen. A video that arrives afterwards is still shown.
    static void StopRequest();
    void ShowVideoAd() { Run(Co_ShowVideo()); }
    void CallOnHandleReward() const { OnHandleReward.Raise(); }
    bool TapsellError_OK();
    void SetKeepRequest() {}
    void HandleReward() {}

private:
    void Try(int attempt);
    void OnResponse(const std::string& responseId);
    void OnRequestError(int attempt, const std::string& message);
    Routine Co_ShowVideo();
    void OnOpened(const Ad& ad);
    void OnRewarded(const Ad& ad);
    void OnShowOver();
};

/// What the player looks at while a video is being fetched.
class VideoWaitingUI final : public Component {
public:
    static constexpr const char* kName = "VideoWaitingUI";

    void StopRequest() { TapsellVideoObject::StopRequest(); }
};

}  // namespace pelmora
