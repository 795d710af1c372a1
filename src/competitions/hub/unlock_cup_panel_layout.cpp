/*
 * Builds the hidden unlock panel: the cup's emblem and name beside two offers, one by videos and
 * one by coins. The emblem and name are left for OnEnable, as one panel serves both cups. The
 * video steps are built in their starting state, and CountVideo moves them on.
 */
#include "ads/rewarded_video.h"
#include "competitions/hub/unlock_cup_panel.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

Widget Offer(Widget row, std::string_view titleId, std::string_view hintId) {
    const Widget card = row.Panel(Surface::Card).Size(390, 430).AsColumn(6).Padding(22, 20, 22, 26);
    card.Title(titleId, 44);
    card.Sentence(hintId, 26).Height(80).Tint(theme::kMuted);
    return card;
}

void AddVideoOffer(UnlockCupPanel& panel, Widget row) {
    // With no video icon to show, the card uses a key and another hint. The two buttons and their
    // handlers stay the same.
    const bool hasVideos = !VideoIcon().empty();
    const Widget card = Offer(row, "unlock.once", hasVideos ? "unlock.once-hint" : "unlock.once-free-hint");
    const Widget steps = card.Row(20).Fill();
    const std::string_view icon = hasVideos ? VideoIcon() : "icons/key";
    const Widget check = steps.Icon(icon, 100).Icon(PictureOf("round", Style::Go), 56).Overlay().At(Anchor::BottomEnd);
    // The tick is added inside the round badge, while check still refers to the badge, so showing
    // m_FirstVideoCheck brings up both.
    check.Margin(0, 0, -12, -8).Shown(false).PopIn().Icon("icons/check", 34);
    panel.m_FirstVideoCheck = check;
    steps.Icon(icon, 100);
    panel.m_BtnVideo1 = card.Button(ON_TAP(panel, BtnWatchVideo1), Style::Go, "unlock.step-1", icon).Width(kFill);
    // Hidden until CountVideo has counted the first step, which keeps the steps in order.
    panel.m_BtnVideo2 =
        card.Button(ON_TAP(panel, BtnWatchVideo2), Style::Go, "unlock.step-2", icon).Width(kFill).Shown(false);
}

void AddPurchaseOffer(UnlockCupPanel& panel, Widget row) {
    const Widget card = Offer(row, "unlock.for-ever", "unlock.for-ever-hint");
    card.Stack().Fill().Icon("icons/crown", 120);
    const Widget buy = card.Plate(ON_TAP(panel, BtnUnlockForEver), Style::Main).AsRow(12);
    buy.Size(kFill, theme::kButtonHeight).Icon("icons/coin", 56);
    // The same constant is charged by BtnUnlockForEver, so label and cost cannot drift apart.
    buy.Title("", 44).Says(std::to_string(UnlockCupPanel::kPrice));
}

}  // namespace

Widget AddUnlockCupPanel(Widget screen) {
    const Widget whole = screen.Stack().Overlay().Fill().Shown(false);
    auto& panel = whole.Add<UnlockCupPanel>();
    const Widget row = Window(whole, "unlock.title", Style::Compete, Vec2(kAuto), ON_TAP(panel, BtnBack)).body.Row(20);

    const Widget cup = row.Column(8).Width(340);
    const Widget emblem = cup.Stack();
    emblem.Rays(440);
    panel.m_Emblem = emblem.Icon("", 290).Float();
    panel.m_CupName = cup.Title("", 46);
    AddVideoOffer(panel, row);
    AddPurchaseOffer(panel, row);
    return whole;
}

}  // namespace pelmora
