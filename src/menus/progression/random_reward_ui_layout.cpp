/*
 * Lays out the extra reward window with its picture, a notice and the video button.
 */
#include "menus/progression/random_reward_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/offers.h"

namespace pelmora {

void BuildRandomRewardUI(Object& root) {
    auto& ui = root.Add<RandomRewardUI>();
    const Widget window =
        Window(Screen(root), "random-reward.title", Style::Reward, {700, kAuto}, ON_TAP(ui, BtnClose)).body;
    const Widget gift = window.Stack();
    gift.Rays(480);
    gift.Icon("messages/extra-prize", 240).Float();
    // Starts hidden and is shown by BtnWatchVideo where no video can be requested. The handle is
    // to the whole panel, so the clock and the sentence appear with it.
    const Widget notice = window.Panel(Surface::Well).AsRow(14).Padding(24, 12).Shown(false);
    notice.Icon("icons/clock", 56);
    notice.Sentence("random-reward.no-video", 28);
    ui.m_TimePanel = notice;
    window.Button(ON_TAP(ui, BtnWatchVideo), Style::Go, OfferTextId("common.watch-video"), OfferIcon());
}

}  // namespace pelmora
