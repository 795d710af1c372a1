/*
 * Builds the coin and gem counters, either plain or inside a tap area that opens the shop on the
 * counter's own tab. Either way the label is handed to the panel, whose late hook writes the
 * balance into it.
 */
#include "menus/shop/balance_panels.h"

#include "data/sound_gallery.h"
#include "menus/shop/open_shop.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

template <class Panel>
void AddBalance(Widget row, Balances kind, Handle<Label> Panel::*count, std::string_view icon, float width, int tab) {
    const Widget holder = row.Stack();
    auto& panel = holder.Add<Panel>();
    if (kind == Balances::ShowOnly) {
        panel.*count = Counter(holder, icon, width);
        return;
    }
    constexpr float kPlusSide = 58;
    // The label is wider here to make room for the plus button: for coins 216 + 58 - 16 = 258. The
    // end padding of 64 keeps the figure clear of the button.
    const Widget label = Counter(holder.TapArea(ON_TAP(panel, ShowCoinShopUI, tab)), icon, width + kPlusSide - 16);
    const Widget plus = label.Parent().Padding(62, 0, kPlusSide + 6, 4).Icon(PictureOf("round", Style::Go), kPlusSide);
    plus.Overlay().At(Anchor::End).Padding(0, 0, 0, 5).Icon("icons/plus", 34);
    panel.*count = label;
}

}  // namespace

void BalancePanel::ShowCoinShopUI(int tab) {
    OpenShop(tab);
    SoundGallery::PlaySound("pop1");
}

Widget AddBalances(Widget parent, Balances kind) {
    const Widget row = parent.Row(16);
    AddBalance(row, kind, &CoinPanel::m_CoinCount, "icons/coin", 216, shop_tab::kCoins);
    AddBalance(row, kind, &GemPanel::m_GemCount, "icons/gem", 180, shop_tab::kGems);
    return row;
}

}  // namespace pelmora
