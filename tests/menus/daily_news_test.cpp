/*
 * Checks the message of the day and the match of the day, which the constructor hands to the
 * server as JSON. Accept opens the message over the hub and the daily reward, follows it to its
 * destination and returns that screen; GoBack then leads to the hub. ShownScreens lists the
 * visible screens from the bottom up, so the tests can compare the exact stack and not just
 * whether a screen is there.
 */
#include "backend/web/check_server_message.h"
#include "competitions/daily/daily_match_ui.h"
#include "data/scene_names.h"
#include "menus/squad/squad_ui.h"
#include "support/served_journey_test.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora::test {
namespace {

using Names = std::vector<std::string>;

class DailyNewsTest : public ServedJourneyTest {
protected:
    DailyNewsTest()
        : ServedJourneyTest(R"({"dailyMatches": [{"ownKit": 19, "opponentKit": 40, "message": "دربی"}],
                                "messages": [{"text": "سلام", "type": "party"}]})") {}

    // Over the hub and the day's reward that the same opening offered.
    Object& Accept(const std::string& type, const std::string& destination) {
        UISystem::ShowOnly("MainMenuUI");
        UISystem::ShowUI("DailyRewardUI");
        m_Driver->Open("DailyMessageUI");
        // Overwrites the type that came from the server, so one fixture can try every destination.
        CheckServerMessage::m_Main->m_MessageType = type;
        Settle();
        m_Driver->Tap("BtnAccept");
        m_Driver->Until(destination, 1);
        // The message is hidden but still in the stack: it must neither be visible nor already
        // removed.
        const Object* message = UISystem::FindOpenUIByName("DailyMessageUI");
        EXPECT_TRUE(message && !message->IsActiveInScene()) << type;
        // The destination takes the hub's place at the bottom, and the reward stays on top until
        // it's closed.
        EXPECT_EQ(ShownScreens(), (Names{destination, "DailyRewardUI"})) << type;
        m_Driver->Tap("BtnClose");
        EXPECT_EQ(ShownScreens(), Names{destination}) << type;
        return *UISystem::FindOpenUIByName(destination);
    }

    void GoBack(const std::string& button) {
        m_Driver->Tap(button);
        m_Driver->Until("MainMenuUI", 1);
        EXPECT_EQ(ShownScreens(), Names{"MainMenuUI"}) << button;
        // Being visible isn't enough: the hub's buttons must also react again within 2 s.
        EXPECT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap("BtnStore"); }, 2)) << button;
    }

    static Names ShownScreens() {
        Names shown;
        for (const auto& screen : UISystem::m_Main->m_UIStack) {
            // Entries can be empty, destroyed or merely hidden, and none of these counts as shown.
            if (screen && !screen->IsDestroyed() && screen->IsActiveInScene()) shown.push_back(screen->name);
        }
        return shown;
    }
};

TEST_F(DailyNewsTest, TheMessageLeadsWhereItsTypeSaysInPlaceOfTheHubAndStepsAside) {
    StartSettled();
    Shared<DataStorage>().m_DailyMatchMenuUI = true;
    UISystem::ShowOnly("MainMenuUI");
    Settle();
    EXPECT_TRUE(m_Driver->Shows("سلام"));
    // The type "party" leads nowhere, so the message can only be dismissed.
    EXPECT_FALSE(m_Driver->CanTap("BtnAccept"));
    m_Driver->Tap("BtnCancel");
    EXPECT_FALSE(m_Driver->IsShown("DailyMessageUI"));

    // The shop's tabs follow this order, so coin must open tab 0 and power tab 3.
    for (int tab = 0; const char* type : {"coin", "gem", "kit", "power"}) {
        EXPECT_EQ(Accept(type, "CoinShopUI").Find<UITabControl>()->m_CurrentTab, tab++);
    }
    GoBack("BtnClose");
    EXPECT_TRUE(Accept("accessory", "SquadUI").Get<SquadUI>()->m_AccessoryPanel->IsRunning());
    // The panel lies over the squad and has to go before the squad's own exit is tapped.
    m_Driver->Tap("CloseAccessories");
    GoBack("BtnExit");
    Accept("rozede", "RozedeMainUI");
    GoBack("BtnBack");
}

TEST_F(DailyNewsTest, TheMatchOfTheDayPaysOnceAndStartsWithItsKits) {
    StartSettled();
    const int before = Shared<DataStorage>().Coin;
    auto& offer = *UISystem::ShowUI("DailyMatchUI")->Get<DailyMatchUI>();
    Settle();
    offer.BtnAccept();
    // A second acceptance before the scene has changed must not pay another 100 coins.
    offer.BtnAccept();
    m_Driver->Wait(1);

    EXPECT_EQ(m_Driver->SceneName(), kMatchScene);
    EXPECT_EQ(Shared<DataStorage>().Coin, before + 100);
    // Kits 19 and 40 are the ones from the constructor's JSON.
    EXPECT_EQ(Shared<DataStorage>().m_KitNumber, 19);
    EXPECT_EQ(Shared<OpponentData>().m_KitNum, 40);
    EXPECT_EQ(Shared<GameplayData>().m_MatchMode, MatchModes::Friendly);
}

}  // namespace
}  // namespace pelmora::test
