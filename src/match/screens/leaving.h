#pragma once

#include <functional>

namespace pelmora {

/// What it costs to walk out of a match.
inline constexpr int kLeavingFee = 50;

void ChargeLeavingFee();

/// Whether an interstitial is worth asking for before the final whistle: not while the network is failing.
bool InterstitialIsDue();

/// Goes on at once, or requests an interstitial and goes on a second later whatever comes of it.
void LeaveMatch(bool withInterstitial, std::function<void()> goOn);

}  // namespace pelmora
