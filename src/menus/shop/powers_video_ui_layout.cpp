/*
 * Builds the power shop's window and hands its widgets to the PowersVideoUI component that it adds
 * to the root. The component is created first because the helpers fill its handles and bind taps
 * to it. Power cards and the poster that describes a power share the upper row, and the buy and
 * video buttons stand beneath.
 */
#include "menus/shop/powers_video_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/offers.h"

namespace pelmora {
namespace {

void AddChoices(PowersVideoUI& ui, Widget row) {
    const Widget column = row.Column(10).Size(160, kFill);
    for (int num = 0; num < power::kCount; ++num) {
        const Widget card = column.Card(ON_TAP(ui, BtnPowerPack, num)).Fill();
        ui.m_PowerButtons[num] = card;
        card.Icon(ui.m_Contents.m_Powers[num].m_Icon, 104);
        ui.m_PowerCounts[num] = card.Badge();
    }
}

void AddDescription(PowersVideoUI& ui, Widget row) {
    const Widget poster = row.Image("shop/poster-purple").Fill().AsRow(20).Padding(30, 24, 36, 30);
    const Widget stage = poster.Stack().Size(330, kFill);
    stage.Rays(420, kWhite.WithAlpha(0.35f));
    const Widget words = poster.Column(14).Width(kFill);
    // Entry 0 is the power's name and entry 1 the line beneath it; both start empty.
    ui.m_PassTexts = {words.Title("", 64), words.Caption("")};
    const Widget paper = words.Panel(Surface::Paper).Size(kFill, 170).Padding(26, 14, 26, 18);
    // Each power gets its picture and sentence under the same index as its card. None is hidden
    // here, so picking the visible one is left to the component.
    for (int num = 0; num < power::kCount; ++num) {
        ui.m_PassImages[num] = stage.Icon(ui.m_Contents.m_Powers[num].m_Icon, 270).Float();
        ui.m_SheepText[num] = paper.Sentence(PowerHintId(num), 32).Tint(theme::kInk);
    }
    words.Caption("shop.single-use", 28);
}

void AddOffers(PowersVideoUI& ui, Widget row) {
    const Widget buy = row.Button(ON_TAP(ui, Btn_Buy), Style::Go, "common.buy").Width(kFill);
    buy.Icon("icons/coin", 56).Margin(14, 0, 0, 0);
    // The price is written once, while building, because kPrice holds for each power.
    buy.Title("", 44).Tint(theme::kGold).As<Label>().SetNumber(PowersVideoUI::kPrice);

    const Widget video = row.Plate(ON_TAP(ui, Btn_Video), Style::Reward).Size(kFill, theme::kButtonHeight).AsRow(12);
    ui.m_PowerVideoBtn = video;
    video.Icon(OfferIcon(), 56).Named("img-video");
    // The clock shares the button with the offer icon and starts hidden.
    video.Icon("icons/clock", 56).Named("img-time").Shown(false);
    ui.m_PowerVideoTxt = video.Title("");
}

}  // namespace

void BuildPowersVideoUI(Object& root) {
    auto& ui = root.Add<PowersVideoUI>();
    const Widget window = Window(Screen(root), "shop.powers", Style::Clan, {1120, 680}, ON_TAP(ui, BtnClose)).body;
    const Widget top = window.Row(20).Fill();
    AddChoices(ui, top);
    AddDescription(ui, top);
    AddOffers(ui, window.Row(20).Width(kFill));
}

}  // namespace pelmora
