#pragma once

#include "ads/placements.h"
#include "ui/dialogs/messages.h"

namespace pelmora {

class TapsellVideoObject;

/// The current scene's placement of that key.
TapsellVideoObject& Placement(std::string_view key);

/// Has `grant` called for every video of the placement that is watched to its reward, until its component is gone.
void SubscribeToVideo(std::string_view key, Callback<> grant);

/// What a "watch a video" button does. Off Android there are no videos, so `grant` runs at once. A phone without a
/// connection shows the no-internet notice; with one it requests the video, whose reward goes to the subscribers.
/// A screen that needs a connection on every platform writes `if (RequireInternet()) RequestVideo(...)`.
void RequestVideo(std::string_view key, const Callback<>& grant, NoticeLife notice = NoticeLife::OneSecond);

/// The picture for such a button; none where it shows no video.
std::string_view VideoIcon();

}  // namespace pelmora
