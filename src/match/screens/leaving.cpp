#include "match/screens/leaving.h"

#include "ads/ad_callbacks.h"
#include "ads/tapsell_plus_control.h"

namespace pelmora {

void ChargeLeavingFee() {
    auto& storage = Shared<DataStorage>();
    storage.Coin -= kLeavingFee;
    storage.SaveData();
}

bool InterstitialIsDue() {
    return AdsAreAvailable() && !TapsellPlusControl::m_Current->m_IsErrorInAdnetwork;
}

void LeaveMatch(bool withInterstitial, std::function<void()> goOn) {
    constexpr float kTimeForTheAd = 1;
    if (!withInterstitial) return goOn();
    TapsellPlusControl& ads = *TapsellPlusControl::m_Current;
    ads.RequestInterstitialBanner();
    // The wait belongs to the service, because the screen that asked may be closed meanwhile.
    ads.After(kTimeForTheAd, std::move(goOn));
}

}  // namespace pelmora
