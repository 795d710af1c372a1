/*
 * Lays out the round medallion button and, on top of it, the complete free-coin button, filling in
 * the handles that FreeCoinButton updates every frame.
 */
#include "menus/free_rewards/free_coin_button.h"
#include "ui/localization/offers.h"

namespace pelmora {
namespace {

constexpr float kBoxSide = 150, kButtonSide = 100, kIconSide = 70, kTitleSize = 26;

}  // namespace

Widget MedallionButton(Widget parent, Action action, Style style, std::string_view icon, std::string_view textId) {
    const Widget box = parent.Stack().Size(kBoxSide, kBoxSide);
    const Widget button = box.TapArea(std::move(action)).Size(kButtonSide, kButtonSide).At(Anchor::Top);
    button.Margin(0, 4, 0, 0).Padding(0, 0, 0, 12).As<Button>().picture = PictureOf("round", style);
    const Widget picture = button.Icon(icon, kIconSide);
    box.Heading(textId, kTitleSize).At(Anchor::Bottom).Margin(0, 0, 0, 4);
    // The picture is returned because a caller can reach the button from it through Parent(), but
    // would have to search the other way.
    return picture;
}

Widget AddFreeCoinButton(Widget parent) {
    const Widget whole = parent.Stack();
    // The component is added before the medallion because the tap action is bound to it.
    auto& ui = whole.Add<FreeCoinButton>();
    ui.m_Flash = whole.Rays(210, theme::kGold.WithAlpha(0.75f)).Margin(0, -30, 0, 0).Named("img-flash-freecoin");

    const Widget coin = MedallionButton(whole, ON_TAP(ui, Btn_FreeCoin), Style::Reward, "icons/coin", "free.coins");
    ui.m_Video = coin.Named("img-freecoin-video");
    ui.m_Button = coin.Parent();
    // Sits on the button itself, the object whose scale FreeCoinButton sets back to 1 during a
    // wait.
    ui.m_Pulse = coin.Parent().Add<UiAnim_Loop_ScaleA>();
    ui.m_Pulse->m_Type = 2;
    coin.Icon(OfferIcon(), 44).Overlay().At(Anchor::TopEnd).Margin(0, -16, -24, 0);

    const Widget bar = whole.Panel(Surface::Pill).Overlay().At(Anchor::Bottom).Size(188, 48).Padding(14, 0, 14, 4);
    // Starts hidden; OnFrame shows it while no video is available, and only then fills in the
    // time.
    ui.m_TimeBar = bar.Named("img-time-bar-freecoin").Shown(false);
    ui.m_Time = bar.Title("", 24).Named("txt-time-freecoin");
    return whole;
}

}  // namespace pelmora
