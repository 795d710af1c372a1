/*
 * Plays through the squad, stadium and shop screens by tapping named buttons, and in places by
 * calling a screen directly. A test sets a balance in the shared DataStorage, opens a screen, taps
 * its way through and then reads the storage, the shared catalogue and the list of open screens.
 * Six kinds of sale share two parameterized tests, fed from one table. Where saving matters, the
 * storage is loaded again before it is compared, so that memory alone cannot satisfy the test.
 */
#include <algorithm>

#include "data/gameplay_data.h"
#include "driver/scripted_ad_network.h"
#include "match/figure/player_body.h"
#include "menus/backdrop/main_menu_fields_control.h"
#include "menus/backdrop/squad_customize.h"
#include "menus/shop/coin_shop_ui.h"
#include "menus/shop/open_shop.h"
#include "menus/squad/squad_ui.h"
#include "support/journey_test.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora::test {
namespace {

using Names = std::vector<std::string>;

class ShopsTest : public JourneyTest {
protected:
    void SetUp() override { StartAsRegular(); }

    static DataStorage& Saved() { return Shared<DataStorage>(); }
    static Contents& Catalogue() { return Shared<Contents>(); }
    // Goes through m_Current, so it may be called just while the coin shop is open.
    static int ShopTab() { return CoinShopUI::m_Current->Owner().Get<UITabControl>()->m_CurrentTab; }

    // Waits up to 8 for a button to become tappable and then taps it even if the wait failed, so a
    // missing button is reported by name and the test goes on. The part after the colon picks one
    // of several like buttons: "BtnClicked:11" asks for item 11.
    void Taps(const Names& buttons) {
        for (const auto& button : buttons) {
            EXPECT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap(button); }, 8)) << button;
            m_Driver->Tap(button);
        }
    }

    void OpenAlone(const std::string& screen) {
        UISystem::ShowOnly(screen);
        // Gives the newly shown screen a moment before the first tap; the hint test counts this
        // 0.4 in its times.
        m_Driver->Wait(0.4f);
    }
};

// One row of the table behind both SaleTest tests. The lambdas capture nothing, so they convert to
// plain function pointers, and they look the item and the choice up when called instead of holding
// on to values from before a restart.
struct Sale {
    const char* name;
    const char* screen;
    /// The taps that show the item's list and ask for it, and the one that buys it.
    Names ask;
    const char* buy;
    ScriptableObjBase& (*item)(Contents&);
    // Decides three things together: which balance is set, which price is read and which shop tab
    // a refusal must lead to.
    bool forGems;
    // The whole XP total after the purchase, not a difference, so a row counts on a player who
    // starts with none.
    int experience;
    /// The choice that it changes, and what that is afterwards.
    int (*choice)(const DataStorage&);
    // The bought item's own number, except for the accessory: buying number 5 must leave
    // m_ShoesNum at 0.
    int chosen;
};

// GoogleTest finds this by its name and uses it for the test names through PrintToStringParamName,
// so a name in the table must be unique and consist of letters, digits or underscores.
void PrintTo(const Sale& sale, std::ostream* out) {
    *out << sale.name;
}

// clang-format off
const Sale kSales[]{
    {"Footballer", "SquadUI", {"BtnSelectTeamPlayer:2", "BtnClicked:11"}, "PurchaseSoccerPanelPlayer",
     [](Contents& all) -> ScriptableObjBase& { return all.m_Players[11]; }, false, 20,
     [](const DataStorage& saved) { return saved.m_PlayersNumber[2]; }, 11},
    {"Kit", "SquadUI", {"BtnKits", "BtnClicked:56"}, "BtnClick:yes",
     [](Contents& all) -> ScriptableObjBase& { return all.m_Kits[56]; }, true, 20,
     [](const DataStorage& saved) { return saved.m_KitNumber; }, 56},
    {"Accessory", "SquadUI", {"BtnAccessories", "BtnClicked:5"}, "BtnClick:yes",
     [](Contents& all) -> ScriptableObjBase& { return all.m_Accessories[5]; }, true, 10,
     [](const DataStorage& saved) { return saved.m_ShoesNum; }, 0},
    {"Stadium", "StadiumUI", {"BtnClicked:2"}, "BtnClick:yes",
     [](Contents& all) -> ScriptableObjBase& { return all.m_Stadiums[2]; }, false, 20,
     [](const DataStorage& saved) { return saved.m_FieldNumber; }, 2},
    {"Ball", "StadiumUI", {"UpdateListButtons:1", "BtnClicked:7"}, "BtnClick:yes",
     [](Contents& all) -> ScriptableObjBase& { return all.m_Balls[7]; }, true, 20,
     [](const DataStorage& saved) { return saved.m_BallNumber; }, 7},
    {"Weather", "StadiumUI", {"UpdateListButtons:2", "BtnClicked:1"}, "BtnClick:yes",
     [](Contents& all) -> ScriptableObjBase& { return all.m_Weathers[1]; }, true, 20,
     [](const DataStorage& saved) { return saved.m_WeatherNumber; }, 1},
};
// clang-format on

class SaleTest : public ShopsTest, public testing::WithParamInterface<Sale> {
protected:
    static ScriptableObjBase& Item() { return GetParam().item(Catalogue()); }
    // Returns a reference, so that a test can set the balance through it as well as read it.
    static int& Balance() { return GetParam().forGems ? Saved().Gem : Saved().Coin; }
    static int Cost() { return GetParam().forGems ? Item().m_PriceInGem : Item().m_PriceInCoin; }
};

TEST_P(SaleTest, TheExactPriceBuysItAndARestartKeepsIt) {
    // The smallest balance that is enough: a check that wrongly asked for more than the price
    // would refuse here, and the remainder must be exactly 0.
    Balance() = Cost();
    OpenAlone(GetParam().screen);
    Taps(GetParam().ask);
    Taps({GetParam().buy});

    // What is in memory is replaced by what was saved, so the save on quitting cannot hide a missing one.
    Saved().LoadData();
    StartAsRegular();
    EXPECT_TRUE(Item().Owned());
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Saved().m_PlayerXP, GetParam().experience);
    EXPECT_EQ(GetParam().choice(Saved()), GetParam().chosen);
}

// The counterpart of the exact price: with one coin or gem too few, the item and the balance stay
// as they were, and a yes to the message opens the shop on the tab of the missing currency.
TEST_P(SaleTest, OneShortChangesNothingAndLeadsToTheShopAndOnToOneHub) {
    Balance() = Cost() - 1;
    OpenAlone(GetParam().screen);
    Taps(GetParam().ask);
    // The refusal can come on asking or after the buying tap. If the message is already up, buying
    // is skipped, because for rows that buy with "BtnClick:yes" that tap would answer the message
    // and leave none for the next line.
    if (!m_Driver->IsShown("UIMessage_A")) Taps({GetParam().buy});
    Taps({"BtnClick:yes"});

    EXPECT_FALSE(Item().Owned());
    EXPECT_EQ(Balance(), Cost() - 1);
    // Stops the test if another screen is open, since ShopTab() needs the shop. Comparing the
    // whole list also catches a screen left open underneath.
    ASSERT_EQ(m_Driver->Screens(), Names{"CoinShopUI"});
    EXPECT_EQ(ShopTab(), GetParam().forGems ? shop_tab::kGems : shop_tab::kCoins);
    Taps({"BtnClose"});
    EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
}

// Gives names such as Items/SaleTest.TheExactPriceBuysItAndARestartKeepsIt/Kit, which can be used
// to run a single row.
INSTANTIATE_TEST_SUITE_P(Items, SaleTest, testing::ValuesIn(kSales), testing::PrintToStringParamName());

TEST_F(ShopsTest, AnAnswerThatComesTwiceOrAfterTheGemsAreGonePaysNothingMore) {
    const int price = Catalogue().m_Kits[3].m_PriceInGem;
    OpenAlone("SquadUI");
    auto& squad = *UISystem::FindOpenUIByName("SquadUI")->Get<SquadUI>();
    // The price is covered while the kit is selected and one gem short when the answer comes, so
    // the refusal has to come from a check made in PurchaseKit itself.
    Saved().Gem = price;
    squad.SelectKit(3);
    Saved().Gem = price - 1;
    squad.PurchaseKit();
    EXPECT_FALSE(Catalogue().m_Kits[3].Owned());

    // The earlier selection still stands. Gems for three kits are there, so a second payment would
    // be possible; two answers must still cost one price, leaving 3 - 1 = 2 prices and the XP of
    // one item.
    Saved().Gem = 3 * price;
    squad.PurchaseKit();
    squad.PurchaseKit();
    EXPECT_EQ(Saved().Gem, 2 * price);
    EXPECT_EQ(Saved().m_PlayerXP, kItemXP);
}

TEST_F(ShopsTest, ChoosingAFootballerWhoAlreadyPlaysSwapsTheTwoAndQuittingKeepsIt) {
    Catalogue().m_Players[9].m_Unlocked = true;
    OpenAlone("SquadUI");
    // With footballer 9 unlocked the first button stands for number 9, so a button's place in the
    // list is not its item number.
    EXPECT_EQ(UISystem::FindOpenUIByName("SquadUI")->Get<SquadUI>()->m_Buttons[0]->m_ItemNum, 9);

    // The steps build on each other, starting from {0, 1, 2}. Picking 2 for slot 0 swaps it with
    // 0, and picking it again changes nothing. Previous wraps from slot 0 to slot 2, where 9
    // replaces 0. Two steps forward lead through slot 0 to slot 1, where picking 2 swaps it with
    // the 1 there, giving {1, 2, 9}.
    const std::pair<Names, SquadNumbers> steps[]{
        {{"BtnClicked:2"}, {2, 1, 0}},
        {{"BtnClicked:2"}, {2, 1, 0}},
        {{"BtnPlayerPrevious", "BtnClicked:9"}, {2, 1, 9}},
        {{"BtnPlayerNext", "BtnPlayerNext", "BtnClicked:2"}, {1, 2, 9}},
    };
    for (const auto& [taps, squad] : steps) {
        Taps(taps);
        EXPECT_EQ(Saved().m_PlayersNumber, squad);
        // The figures on show must follow the saved numbers, so every slot's head picture is
        // compared with the catalogue as well.
        for (int slot = 0; slot < kSquadSize; ++slot) {
            const auto* figure = SquadCustomize::Own().m_Players[slot]->Find<PlayerBody>();
            EXPECT_EQ(figure->m_HeadSprite->picture, Catalogue().m_Players[squad[slot]].m_HeadSprite);
        }
    }
    StartAsRegular();
    EXPECT_EQ(Saved().m_PlayersNumber, (SquadNumbers{1, 2, 9}));
}

TEST_F(ShopsTest, UpgradesGrowDearerAndTheLastCountsTheAchievement) {
    Saved().Gem = 49;
    OpenAlone("SquadUI");
    // A reference, so the counter is read live after each upgrade. The local may share its name
    // with the namespace, because lookup before "::" ignores variables.
    const auto& achievement = Catalogue().m_Achievements[achievement::kFullUpgrades];
    // The prices rise by 5 each time: 49 - 5 = 44, 44 - 10 = 34, 34 - 15 = 19.
    for (const int gemsLeft : {44, 34, 19}) {
        Taps({"BtnUpgradeLevel"});
        EXPECT_EQ(Saved().Gem, gemsLeft);
    }
    // The fourth upgrade costs 20 and 19 gems are left, so a question comes up instead. Answering
    // no must keep the level at 3 and the achievement uncounted.
    Taps({"BtnUpgradeLevel", "BtnClick:no"});
    EXPECT_EQ(Catalogue().m_Players[0].m_ItemLevel, 3);
    EXPECT_EQ(achievement.Counter, 0);

    Saved().Gem = 20;
    Taps({"BtnUpgradeLevel"});
    EXPECT_EQ(Saved().Gem, 0);
    EXPECT_EQ(achievement.Counter, 1);
    EXPECT_FALSE(m_Driver->CanTap("BtnUpgradeLevel"));
    for (const char* strength : {"46", "34", "50"}) EXPECT_TRUE(m_Driver->Shows(strength)) << strength;
}

TEST_F(ShopsTest, OneAccessoryOfEachKindIsWornAndTheFirstEntryTakesOffOnlyItsOwnKind) {
    for (auto& accessory : Catalogue().m_Accessories) accessory.m_Unlocked = true;
    OpenAlone("SquadUI");
    // Checks that the saved numbers agree with what the figure wears, then returns them in the
    // order gloves, shoes, arm, wrist.
    const auto worn = [] {
        const SquadCustomize& shown = SquadCustomize::Own();
        const std::array numbers{Saved().m_GKGlovesNum, Saved().m_ShoesNum, Saved().m_ArmNum, Saved().m_WristNum};
        EXPECT_EQ(numbers, (std::array{shown.m_GloveNum, shown.m_ShoeNum, shown.m_ArmNum, shown.m_WrestNum}));
        return numbers;
    };
    // The list is opened again for every pick. Numbers 1 and 2 are both gloves, so the last pick
    // replaces the first, while 4, 8 and 12 stay on.
    for (const int number : {1, 4, 8, 12, 2}) Taps({"BtnAccessories", fmt::format("BtnClicked:{}", number)});
    EXPECT_EQ(worn(), (std::array{2, 4, 8, 12}));
    Taps({"BtnAccessories", "BtnClicked:0"});
    EXPECT_EQ(worn(), (std::array{0, 4, 8, 12}));
}

TEST_F(ShopsTest, AScreenWithHintsShowsEachForAWhileToAPlayerWhoLingers) {
    struct Hint {
        const char *screen, *textId;
        float after;
    };
    for (const auto& [screen, textId, after] :
         {Hint{"SquadUI", "hint.squad-places", 8}, Hint{"SquadUI", "hint.squad-upgrade", 14},
          Hint{"StadiumUI", "hint.stadium-tabs", 15}, Hint{"OfflineMatchUI", "hint.prematch-powers", 15}}) {
        // Opening the screen anew restarts the count, which the second squad hint needs as well.
        // With the 0.4 spent in OpenAlone, a hint due at 8 is looked for at 7.8, when it must be
        // absent, at 8.3, when it must show, and at 13.3, when it must be gone.
        OpenAlone(screen);
        m_Driver->Wait(after - 0.6f);
        EXPECT_FALSE(m_Driver->Shows(Localize(textId))) << textId;
        m_Driver->Wait(0.5f);
        EXPECT_TRUE(m_Driver->Shows(Localize(textId))) << textId;
        m_Driver->Wait(5);
        EXPECT_FALSE(m_Driver->Shows(Localize(textId))) << textId;
    }
}

TEST_F(ShopsTest, TheChosenWeatherIsShownAtOnceAndAloneIsTicked) {
    for (auto& weather : Catalogue().m_Weathers) weather.m_Unlocked = true;
    OpenAlone("StadiumUI");
    Taps({"UpdateListButtons:2", "BtnClicked:1", "BtnClicked:2"});
    EXPECT_EQ(MainMenuFieldsControl::m_Main->m_Weatherbject->name, Catalogue().m_Weathers[2].m_Prefab);
    // Two weathers were picked in turn, so a tick left behind on the first would make this 2.
    EXPECT_EQ(std::ranges::count(m_Driver->Elements(), "img-check", &Driver::VisibleElement::name), 1);
}

TEST_F(ShopsTest, APowerCostsItsPriceAndOneCoinLessLeadsBackToTheHub) {
    // The pack costs 1500. The first purchase leaves 2999 - 1500 = 1499, one coin short of a
    // second, so the second round of taps ends at the hub with nothing more spent.
    Saved().Coin = 2999;
    OpenShop(shop_tab::kPowers);
    Taps({"BtnPower:0", "BtnPowerPack:2", "Btn_Buy"});
    // While the question is open the button behind it must not take taps, or a hasty player could
    // ask twice.
    EXPECT_FALSE(m_Driver->CanTap("Btn_Buy"));
    Taps({"BtnClick:yes", "Btn_Buy", "BtnClick:yes"});
    m_Driver->Until("MainMenuUI");

    EXPECT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
    EXPECT_TRUE(Shared<GameplayData>().m_PowerIngameUIButton);
    Saved().LoadData();
    EXPECT_EQ(Saved().Coin, 1499);
    EXPECT_EQ(Saved().PowerCounts, (std::array{0, 0, 1, 0, 0}));
}

TEST_F(ShopsTest, FreeCoinsAndPowersRunOutAndComeBack) {
    OpenShop(shop_tab::kCoins);
    // Each video pays 50 coins, so four bring 200, and after the fourth the pack must be used up.
    for (int video = 0; video < 4; ++video) Taps({"BtnCoinPack:0"});
    m_Driver->Wait(3.5f);
    EXPECT_EQ(Saved().Coin, DataStorage::kStartingCoins + 200);
    EXPECT_FALSE(m_Driver->CanTap("BtnCoinPack:0"));

    Taps({"SelectTab:3", "BtnPower:1"});
    for (int video = 0; video < 3; ++video) Taps({"Btn_Video", "BtnClick:yes"});
    EXPECT_EQ(Saved().PowerCounts[1], 3);
    EXPECT_FALSE(m_Driver->CanTap("Btn_Video"));

    // Moves the device's clock instead of waiting. Twelve hours later both offers are back: a
    // fourth power, and a fifth video that makes 5 * 50 = 250 coins.
    m_Driver->TheDevice().Advance(TimeSpan::FromHours(12).TotalSeconds());
    Taps({"Btn_Video", "BtnClick:yes", "BtnClose", "SelectTab:0", "BtnCoinPack:0"});
    EXPECT_EQ(Saved().PowerCounts[1], 4);
    EXPECT_EQ(Saved().Coin, DataStorage::kStartingCoins + 250);
}

TEST_F(ShopsTest, OnAPhoneHastyTapsRequestOneVideoWhichPaysOnce) {
    m_Options.scriptedAds = true;
    m_Driver->TheDevice().m_Platform = Platform::Android;
    // Starts again after the ad option and the platform have been set, so that the new run begins
    // with both.
    StartAsRegular();
    ScriptedAdNetwork& ads = m_Driver->Ads();
    Taps({"ShowCoinShopUI:0", "BtnCoinPack:0"});
    // Calls the handler directly, since a button that no longer takes taps would hide a second
    // request from this test.
    CoinShopUI::m_Current->BtnCoinPack(0);
    EXPECT_EQ(std::ranges::count(ads.m_Requests, AdKind::RewardedVideo, &ScriptedAdNetwork::Entry::kind), 1);

    // Walks one ad through its stages. The balance is checked before each step, so a payment on
    // the response or on opening would fail; the 50 coins may come with the reward alone.
    for (const auto step : {&ScriptedAdNetwork::Respond, &ScriptedAdNetwork::Open, &ScriptedAdNetwork::Reward}) {
        EXPECT_EQ(Saved().Coin, DataStorage::kStartingCoins);
        (ads.*step)();
        m_Driver->Wait(0.1f);
    }
    EXPECT_EQ(Saved().Coin, DataStorage::kStartingCoins + 50);
}

TEST_F(ShopsTest, EveryWayThroughTheShopEndsAtOneHub) {
    const Names ways[]{
        {"BtnStore", "BtnClose"},
        {"BtnStore", "BtnKits", "ShowCoinShopUI:0", "BtnClose"},
        {"BtnStore", "BtnKit:3", "BtnClick:no", "BtnExit"},
        {"BtnStadium", "ShowCoinShopUI:1", "BtnEarn:4"},
        {"BtnStadium", "ShowCoinShopUI:1", "BtnEarn:1", "BtnClose", "BtnClose"},
        {"ShowCoinShopUI:1", "BtnEarn:2", "BtnExitRewardsPanel"},
        {"ShowCoinShopUI:0", "BtnEarn:5"},
        {"BtnOfflinePractice", "BtnAdd", "BtnPower:1", "BtnClose", "BtnClose"},
    };
    // A way starts at the hub where the one before it ended, so the first wrong ending has to stop
    // the test. The full list of screens is compared, so a second hub on the stack fails too.
    for (const Names& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way));
        Taps(way);
        ASSERT_EQ(m_Driver->Screens(), Names{"MainMenuUI"});
    }
}

}  // namespace
}  // namespace pelmora::test
