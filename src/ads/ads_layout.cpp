/*
 * Lays out the two ad views: the window shown while a rewarded video is fetched, and the native
 * banner's panel. The builders create the widgets and hand the handlers to them, and the handlers
 * change them later.
 */
#include "ads/native_ad_handler.h"
#include "ads/tapsell_video_object.h"
#include "ads/templates.h"
#include "engine/device/device.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

void BuildVideoWaitingUI(Object& root) {
    auto& ui = root.Add<VideoWaitingUI>();
    const Widget body = Window(Screen(root), "ads.video", Style::Clan, {620, kAuto}, ON_TAP(ui, StopRequest)).body;
    const Widget picture = body.Stack();
    picture.Rays(360);
    picture.Icon("icons/video", 190).Pulse();
    const Widget line = body.Row(16);
    line.Spinner(56);
    line.Title("ads.fetching", 38);
}

}  // namespace

Widget NativeBanner(Widget parent) {
    const Widget panel = parent.Panel(Surface::Well).Width(620).MinSize(0, 134).Shown(Shared<Device>().IsAndroid());
    // The handler sits on the panel itself, so when it destroys its owner the spinner and the
    // banner go too.
    auto& handler = panel.Add<NativeAdHandler>();
    handler.AdLoading = panel.Spinner(56);

    // The whole row is the tap target. It starts hidden with the spinner showing, the state that
    // NativeAdHandler returns to when a banner closes.
    const Widget banner = panel.TapArea(ON_TAP(handler, BtnOpenAd)).Width(kFill).AsRow(16).Padding(12).Shown(false);
    handler.AdLoaded = banner;
    // The picture and its final height come with the ad, and 110 holds the space until then.
    handler.AdIconTexture = banner.Image("").Size(NativeAdHandler::kImageWidth, 110);
    const Widget words = banner.Column().Width(kFill);
    words.Caption("ads.label", 18).Tint(theme::kGold).TextAtStart();
    handler.AdHeadline = words.Name(26).TextAtStart();
    handler.AdDescription = words.Sentence("", 20).Size(kFill, 54).Tint(theme::kMuted).TextAtStart();
    return panel;
}

void AddAdTemplates(Templates& screens) {
    screens.Add(VideoWaitingUI::kName, BuildVideoWaitingUI);
}

}  // namespace pelmora
