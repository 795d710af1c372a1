#include "ui/kit/frames.h"
#include "ui/templates.h"

namespace pelmora {
namespace {

/// A pop-up takes no taps: it celebrates over whatever is open and leaves by itself.
Widget PopUp(Object& root) {
    auto screen = Screen(root);
    // While it celebrates, the glow's dark middle takes the eye, and what lies beneath holds still.
    screen.Icon("ui/glow", 1500).Tint(theme::kNight.WithAlpha(0.9f)).PopIn().Covers();
    auto window = screen.Panel(Surface::Window).AsRow(40).MinSize(480, 0).Padding(48, 70, 48, 34).PopIn();
    window.As<Element>().blocksPointer = false;
    Ribbon(window, "common.reward", Style::Reward);
    return window;
}

Widget Prize(Widget popUp, std::string_view picture, const char* textName) {
    auto prize = popUp.Column();
    auto shown = prize.Stack();
    shown.Rays(380);
    shown.Icon(picture, 180).Named("img-icon").Pulse();
    return prize.Title("", 76).Named(textName).Tint(theme::kGold);
}

Template AmountPopUp(const char* picture) {
    return [picture](Object& root) { Prize(PopUp(root), picture, "text-amount"); };
}

}  // namespace

void AddRewardPopUpTemplates(Templates& screens) {
    screens.Add("CoinRewardUI", AmountPopUp("rewards/coins-medium"));
    screens.Add("GemRewardUI", AmountPopUp("rewards/gems-small"));
    screens.Add("TurnRewardUI", AmountPopUp("rewards/box-closed"));
    screens.Add("WheelRewardMsg", AmountPopUp("messages/lucky-wheel"));
    screens.Add("CoinGemRewardUI", [](Object& root) {
        const auto popUp = PopUp(root);
        Prize(popUp, "rewards/coins-medium", "coin-text-amount");
        Prize(popUp, "rewards/gems-small", "gem-text-amount");
    });
    screens.Add("UpgradeRewardUI", [](Object& root) { Prize(PopUp(root), "icons/up", "text-title").TextSize(48); });
}

}  // namespace pelmora
