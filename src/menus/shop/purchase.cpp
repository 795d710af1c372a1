/*
 * Takes payment from the saved coin or gem balance and turns items into owned ones. The currency
 * of a Price selects one set of rules, which names the balance to charge and the dialog parts and
 * shop tab to use. A dialog only prepares a purchase; Purchase tests the balance again through Pay
 * when it is carried out.
 */
#include "menus/shop/purchase.h"

#include "data/data_storage.h"
#include "data/sound_gallery.h"
#include "menus/progression/xp_bar_add.h"
#include "menus/shop/open_shop.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// The balance is a pointer to a member of DataStorage, so one piece of code can read and charge
// either currency.
struct CurrencyRules {
    int DataStorage::*balance;
    Message shortage;
    int shopTab;
    const char *priceTag, *priceText;
};

// The rules are static, so the returned reference stays valid after the call.
const CurrencyRules& RulesOf(Price price) {
    static constexpr CurrencyRules kCoins{&DataStorage::Coin, {2, 7}, shop_tab::kCoins, "CoinAmountObj", "CoinCount"};
    static constexpr CurrencyRules kGems{&DataStorage::Gem, {1, 6}, shop_tab::kGems, "GemAmountObj", "GemCount"};
    return price.currency == Currency::Coins ? kCoins : kGems;
}

int& BalanceFor(Price price) {
    return Shared<DataStorage>().*RulesOf(price).balance;
}

}  // namespace

bool Pay(Price price) {
    if (BalanceFor(price) < price.amount) return false;
    BalanceFor(price) -= price.amount;
    return true;
}

bool RequireFunds(Price price, const Callback<int>& showStore) {
    // An exact balance is enough: 1500 coins pay a price of 1500.
    if (BalanceFor(price) >= price.amount) return true;
    auto& dialog = ShowDialog(UIMessage_A::kYesNo, RulesOf(price).shortage);
    dialog.f_Clicked_Yes = {dialog, showStore, RulesOf(price).shopTab};
    return false;
}

void ConfirmPurchase(const ScriptableObjBase& item, Picture picture, Price price, Callback<> buy) {
    auto& dialog = *UISystem::ShowMessage("UIMessage_A", UIMessage_A::kPurchase, "", nullptr);
    dialog.ShowPicture("MessageImageUnlockItems", std::move(picture));
    UISystem::FindText(dialog.Owner(), "main-txt")->SetText(TitleOf(item));
    UISystem::FindImage(dialog.Owner(), RulesOf(price).priceTag)->SetActive(true);
    UISystem::FindText(dialog.Owner(), RulesOf(price).priceText)->SetNumber(price.amount);
    dialog.f_Clicked_Yes = std::move(buy);
}

bool Purchase(ScriptableObjBase& item, Price price, int experience, const std::function<void()>& putToUse) {
    // Ownership is tested before Pay, so an owned item is not charged again.
    if (item.Owned() || !Pay(price)) return false;
    item.m_Unlocked = true;
    if (putToUse) putToUse();
    XPBarAdd::Current->EarnXP(experience);
    // Saving comes after putToUse and the experience, so their changes are in it.
    Shared<DataStorage>().SaveData();
    SoundGallery::PlaySound("You Win (1)");
    return true;
}

}  // namespace pelmora
