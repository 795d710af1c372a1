/*
 * Builds the shop: a column of tab buttons beside a stall that holds the coins, gems, kits and
 * powers pages. While building, it stores in CoinShopUI the handles that the screen's late hook
 * uses without checking, so the pages must have filled them before the first late frame. Two
 * tables describe the cards for earning coins and gems, while kits and powers come from the
 * catalogue. Posters, exhibits and strips are shared by the pages.
 */
#include "menus/free_rewards/free_rewards.h"
#include "menus/shop/balance_panels.h"
#include "menus/shop/coin_shop_ui.h"
#include "menus/shop/powers_video_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/offers.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

// Of the 1544 across, the tab buttons take 210 and the gap 22, which leaves 1312 for the stall and
// 1260 inside its side padding.
constexpr Vec2 kShopSize{1544, 740};
constexpr int kKitsOnShow = 10;

// `id` is the stem of two text ids: "matches" gives "shop.matches" for the title and
// "shop.matches-hint" for the sentence below.
struct WayCard {
    CoinShopUI::Way way;
    const char *picture, *id;
};

constexpr std::array kCoinWays{WayCard{CoinShopUI::kMatches, "icons/trophy", "matches"},
                               WayCard{CoinShopUI::kDailyReward, "icons/calendar", "daily-coins"}};
// The daily reward stands in both tables under different ids, so that each page can describe its
// own prize.
constexpr std::array kGemWays{WayCard{CoinShopUI::kDailyReward, "icons/calendar", "daily"},
                              WayCard{CoinShopUI::kAchievements, "icons/medal-gold", "achievements"},
                              WayCard{CoinShopUI::kWheel, "icons/wheel", "wheel"},
                              WayCard{CoinShopUI::kBox, "icons/box", "box"},
                              WayCard{CoinShopUI::kLevels, "icons/star", "levels"}};

/// A tall coloured card, a column; `colour` names its picture.
Widget AddPoster(Widget parent, std::string_view colour) {
    return parent.Image(fmt::format("shop/poster-{}", colour)).Size(kFill, kFill).AsColumn(6).Padding(22, 20, 22, 28);
}

/// Takes the room that the poster has left; returns the picture.
Widget AddExhibit(Widget poster, Picture picture, float side) {
    const Widget stage = poster.Stack().Fill();
    // The rays reach beyond the picture: for a side of 250 they measure 400.
    stage.Rays(side * 1.6f, kWhite.WithAlpha(0.35f));
    return stage.Icon(std::move(picture), side).Float();
}

Widget AddWay(CoinShopUI& ui, Widget row, const WayCard& card, std::string_view colour, std::string_view prize) {
    const Widget poster = AddPoster(row, colour);
    poster.Title(fmt::format("shop.{}", card.id), 38);
    // The prize is a child of the picture, so it stays at the picture's lower corner while that
    // floats.
    AddExhibit(poster, FindPicture(card.picture), 160).Icon(prize, 96).Overlay().At(Anchor::BottomEnd).Margin(-28);
    const Widget paper = poster.Panel(Surface::Paper).Size(kFill, 116).Padding(16, 10, 16, 14);
    paper.Sentence(fmt::format("shop.{}-hint", card.id), 25).Tint(theme::kInk);
    // The day's reward is offered by the hub alone; its card only says so.
    if (card.way != CoinShopUI::kDailyReward) {
        poster.Button(ON_TAP(ui, BtnEarn, static_cast<int>(card.way)), Style::Main, "shop.go")
            .MinSize(0, 0)
            .Width(kFill);
    }
    return poster;
}

/// A row that scrolls sideways between two arrows.
Widget AddStrip(Widget parent, CoinShopUI::Arrows& arrows) {
    constexpr float kGlide = 600;
    // The arrows belong to the holder and not to the strip, so they stay in place while the cards
    // scroll beneath them.
    const Widget holder = parent.Stack().Fill();
    const Widget strip = holder.List(14).AsRow(14).Padding(4, 0, 4, 16);
    auto& list = strip.As<ScrollView>();
    const auto addArrow = [&](Action action, std::string_view icon, Anchor anchor) {
        return holder.RoundButton(std::move(action), Style::Dark, icon, 80).Overlay().At(anchor).Margin(-22);
    };
    // The order matters: ShowArrows treats index 0 as the way back and index 1 as the way on.
    arrows = {addArrow(ON_TAP(list, Glide, -kGlide), "icons/back", Anchor::Start),
              addArrow(ON_TAP(list, Glide, kGlide), "icons/next", Anchor::End)};
    return strip;
}

void AddCoins(CoinShopUI& ui, Widget page) {
    // The page becomes a row here, and the fixed width of 540 replaces the poster's fill, leaving
    // the rest to the cards for earning coins.
    const Widget poster = AddPoster(page.AsRow(14), "gold").Width(540);
    poster.Title("shop.free-coins", 50);
    const Widget amount = AddExhibit(poster, FindPicture("rewards/coins-large"), 250).Title("", 76);
    amount.Says(fmt::format("+{}", kFreeCoinAmount)).Overlay().At(Anchor::Bottom).Margin(-16);
    const Widget marks = poster.Panel(Surface::Pill).AsRow(10).Padding(26, 8);
    // Marks are added in the order of the videos, because ShowFreeCoins compares their position
    // with the number seen.
    for (int video = 0; video < VideoCycle::FreeCoins().Length(); ++video)
        ui.m_FreeCoinMarks.push_back(marks.Icon(OfferIcon(), 46));
    const Widget button = poster.Plate(ON_TAP(ui, BtnCoinPack, 0), Style::Go).Size(kFill, theme::kButtonHeight);
    ui.m_FreeCoinBtn = button;
    // Left empty, since ShowFreeCoins writes either the offer or the countdown into it.
    ui.m_FreeCoinTxt = button.Title("");
    for (const WayCard& card : kCoinWays) AddWay(ui, page, card, "blue", "rewards/coins-small");
}

void AddGems(CoinShopUI& ui, Widget page) {
    const Widget strip = AddStrip(page, ui.m_ScrollArrows2);
    ui.m_ScrollContent2 = strip;
    // A fixed width makes the strip longer than the page: five cards of 280 and four gaps of 14
    // come to 1456, against 1260 inside the stall.
    for (const WayCard& card : kGemWays) AddWay(ui, strip, card, "pink", "rewards/gems-small").Width(280);
}

// `number` is the kit's place in the catalogue, not in the strip. Ownership is read once, while
// the card is built, and decides between a tick and the price in gems.
void AddKit(CoinShopUI& ui, Widget strip, const item::Kit& kit, int number) {
    const Widget card = strip.TapArea(ON_TAP(ui, BtnKit, number)).Size(250, kFill);
    const Widget poster = AddPoster(card, "green");
    const Widget stage = poster.Stack().Fill();
    stage.Icon("ui/glow", 280).Overlay().Tint(kWhite.WithAlpha(0.45f));
    stage.Icon(kit.m_ShirtIcon, 190).Icon(kit.m_Icon, 80).Overlay().At(Anchor::BottomEnd).Margin(0, 0, -8, -24);
    poster.Title("", 32).Height(48).Says(TitleOf(kit));
    const Widget tag = poster.Panel(Surface::Pill).AsRow(8).Size(160, 60);
    tag.Icon(kit.Owned() ? "icons/check" : "icons/gem", 44);
    if (!kit.Owned()) tag.Title("", 38).As<Label>().SetNumber(kit.m_PriceInGem);
}

/// The first kits that the player does not own yet, and only then those he does.
void AddKits(CoinShopUI& ui, Widget page) {
    int room = kKitsOnShow;
    const Widget strip = AddStrip(page.AsColumn(4), ui.m_ScrollArrows);
    ui.m_ScrollContent = strip;
    // The first pass takes kits not yet owned and the second fills what room is left. With twelve
    // kits of which four are owned, the strip gets the eight others and then two owned ones.
    for (const bool owned : {false, true}) {
        for (int number = 0; const auto& kit : ui.m_Contents.m_Kits) {
            // Ownership is tested first, so a kit that belongs to the other pass uses up no room.
            if (kit.Owned() == owned && room-- > 0) AddKit(ui, strip, kit, number);
            // Counts the skipped kits too; otherwise BtnKit would select the wrong one.
            ++number;
        }
    }
    page.Button(ON_TAP(ui, BtnKits), Style::Main, "shop.all-kits", "icons/shirt").MinSize(460, 0);
}

void AddPowers(CoinShopUI& ui, Widget page) {
    page.AsRow(14);
    // The catalogue must hold exactly power::kCount powers. More would write past the end of
    // m_PowerCounts, and fewer would leave empty handles for the late hook.
    for (int num = 0; const auto& power : ui.m_Contents.m_Powers) {
        const Widget poster = AddPoster(page, "purple");
        poster.Title("", 46).Says(TitleOf(power));
        ui.m_PowerCounts[num] = AddExhibit(poster, power.m_Icon, 190).Badge();
        const Widget paper = poster.Panel(Surface::Paper).Size(kFill, 116).Padding(20, 10, 20, 14);
        paper.Sentence(PowerHintId(num), 27).Tint(theme::kInk);
        poster.Button(ON_TAP(ui, BtnPower, num), Style::Go, "shop.get").Width(kFill);
        ++num;
    }
}

void AddAwning(Widget stall) {
    constexpr int kStripePairs = 7;
    // The stall's top padding of 104 leaves room for this height of 96.
    const Widget awning = stall.Row().Overlay().At(Anchor::Top).Size(kFill, 96).Margin(-12, -8, -12, 0);
    for (int pair = 0; pair < kStripePairs; ++pair) {
        // The negative side margins let neighbouring stripes overlap, so that no seam shows
        // between them.
        awning.Image("shop/awning").Fill().Margin(-1, 0, -1, 0).As<Image>().fit = Image::Fit::Stretch;
    }
}

}  // namespace

void BuildCoinShopUI(Object& root) {
    auto& ui = root.Add<CoinShopUI>();
    auto& tabs = root.Add<UITabControl>();
    const auto [corner, body] = Page(root, "shop.title", ON_TAP(ui, BtnClose));
    // The counters do not lead anywhere here, as the shop is already open.
    AddBalances(corner, Balances::ShowOnly);

    const Widget counter = body.Row(22).Size(kShopSize.x, kShopSize.y);
    const Widget buttons = counter.Column(8).Size(210, kFill).SlideIn(-260, 0);
    const Widget stall = counter.Panel(Surface::Window).Fill().Padding(26, 104, 26, 34);
    const auto addTab = [&](std::string_view textId, std::string_view icon) {
        // Read before the page is added, so the first tab gets 0. Buttons and pages are pushed in
        // step and share this number.
        const int number = static_cast<int>(tabs.m_Tabs.size());
        const Widget button = buttons.Plate(ON_TAP(tabs, SelectTab, number), Style::Compete).Fill().AsColumn();
        button.Icon(icon, 96);
        button.Title(textId, 36);
        tabs.m_TabButtons.push_back(button);
        const Widget page = stall.Stack().Fill();
        tabs.m_Tabs.push_back(page);
        return page;
    };
    // The order of these four calls must match shop_tab, from kCoins = 0 to kPowers = 3, because
    // OpenShop selects a page by that number.
    AddCoins(ui, addTab("shop.coins", "rewards/coins-medium"));
    AddGems(ui, addTab("shop.gems", "rewards/gems-large"));
    AddKits(ui, addTab("squad.kits", "icons/shirt"));
    AddPowers(ui, addTab("shop.powers", "icons/bolt"));
    AddAwning(stall);
}

}  // namespace pelmora
