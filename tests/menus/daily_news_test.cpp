#include "backend/web/check_server_message.h"
#include "competitions/daily/daily_match_ui.h"
#include "data/scene_names.h"
#include "menus/squad/squad_ui.h"
#include "support/served_journey_test.h"
#include "ui/ui_system.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora::test {
namespace {

class DailyNewsTest : public ServedJourneyTest {
protected:
    DailyNewsTest()
        : ServedJourneyTest(R"({"dailyMatches": [{"ownKit": 19, "opponentKit": 40, "message": "دربی"}],
                                "messages": [{"text": "سلام", "type": "party"}]})") {}

    Object& Accept(const std::string& type, const std::string& destination) {
        UISystem::ShowOnly("MainMenuUI");
        m_Driver->Open("DailyMessageUI");
        CheckServerMessage::m_Main->m_MessageType = type;
        Settle();
        m_Driver->Tap("BtnAccept");
        m_Driver->Until(destination, 1);
        EXPECT_FALSE(m_Driver->IsShown("MainMenuUI") || m_Driver->IsShown("DailyMessageUI")) << type;
        return *UISystem::FindOpenUIByName(destination);
    }
};

TEST_F(DailyNewsTest, TheMessageLeadsWhereItsTypeSays) {
    StartSettled();
    Shared<DataStorage>().m_DailyMatchMenuUI = true;
    UISystem::ShowOnly("MainMenuUI");
    Settle();
    EXPECT_TRUE(m_Driver->Shows("سلام"));
    EXPECT_FALSE(m_Driver->CanTap("BtnAccept"));
    m_Driver->Tap("BtnCancel");
    EXPECT_FALSE(m_Driver->IsShown("DailyMessageUI"));

    for (int tab = 0; const char* type : {"coin", "gem", "kit", "power"}) {
        EXPECT_EQ(Accept(type, "CoinShopUI").Find<UITabControl>()->m_CurrentTab, tab++);
    }
    EXPECT_TRUE(Accept("accessory", "SquadUI").Get<SquadUI>()->m_AccessoryPanel->IsRunning());
    Accept("rozede", "RozedeMainUI");
}

TEST_F(DailyNewsTest, TheMatchOfTheDayPaysOnceAndStartsWithItsKits) {
    StartSettled();
    const int before = Shared<DataStorage>().Coin;
    auto& offer = *UISystem::ShowUI("DailyMatchUI")->Get<DailyMatchUI>();
    Settle();
    offer.BtnAccept();
    offer.BtnAccept();
    m_Driver->Wait(1);

    EXPECT_EQ(m_Driver->SceneName(), kMatchScene);
    EXPECT_EQ(Shared<DataStorage>().Coin, before + 100);
    EXPECT_EQ(Shared<DataStorage>().m_KitNumber, 19);
    EXPECT_EQ(Shared<OpponentData>().m_KitNum, 40);
    EXPECT_EQ(Shared<GameplayData>().m_MatchMode, MatchModes::Friendly);
}

}  // namespace
}  // namespace pelmora::test
