/*
 * Dialogs and pop-ups are opened here directly through the UI functions and then worked through
 * m_Driver, as a player would. The tests cover which taps reach a callback, which dialog is on
 * top, and when notices close by themselves.
 */
#include "engine/canvas/canvas.h"
#include "support/journey_test.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class DialogTest : public JourneyTest {
protected:
    DialogTest() { StartAsRegular(); }

    /// How much of the dialog's veil, and of the window on it, is seen.
    static float Seen(const char* dialog) {
        // Needs the dialog to be open and its first child to carry an Element, since neither
        // lookup is checked.
        return UISystem::FindOpenUIByName(dialog)->Children().front()->Get<Element>()->alpha;
    }
};

TEST_F(DialogTest, AButtonRunsItsCallbackOnceAndCloses) {
    int yes = 0;
    auto& dialog = ShowDialog(UIMessage_A::kYesNo, {2, 7});
    dialog.f_Clicked_Yes = {*UISystem::m_Main, [&] { ++yes; }};
    // Names that match no button of the dialog must neither count as a yes nor close it, or the
    // tap below would fail.
    for (const char* ignored : {"none", "watchvideo", "anything"}) dialog.BtnClick(ignored);
    EXPECT_FALSE(m_Driver->CanTap("BtnClick:ok"));

    m_Driver->Tap("BtnClick:yes");
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(m_Driver->IsShown("UIMessage_A"));
}

TEST_F(DialogTest, ACallbackWhoseScreenHasClosedIsSkipped) {
    bool called = false;
    Object& screen = *UISystem::ShowUI("CoinRewardUI");
    // The callback is bound to the screen's Canvas, which goes with the screen on the next line,
    // before the tap.
    ShowNotice({0, 5}).f_Clicked_OK = {*screen.Get<Canvas>(), [&] { called = true; }};
    UISystem::RemoveUI(screen);

    m_Driver->Tap("BtnClick:ok");
    EXPECT_FALSE(called);
    EXPECT_FALSE(m_Driver->IsShown("UIMessage_A"));
}

TEST_F(DialogTest, TheLaterDialogCoversTheEarlierAndEscapeClosesOnlyThat) {
    ShowDialog(UIMessage_C::kYesNo, {2, 7});
    ShowDialog(UIMessage_B::kWatchVideo, {35, 21});
    m_Driver->Wait(0.5f);
    EXPECT_THROW(m_Driver->Tap("BtnClick:yes"), DriverError);
    EXPECT_EQ(Seen("UIMessage_C"), 0);
    EXPECT_EQ(Seen("UIMessage_B"), 1);

    m_Driver->SetKey(Key::Escape, true);
    m_Driver->Wait(0.5f);
    EXPECT_FALSE(m_Driver->IsShown("UIMessage_B"));
    EXPECT_TRUE(m_Driver->CanTap("BtnClick:yes"));
    EXPECT_EQ(Seen("UIMessage_C"), 1);
}

TEST_F(DialogTest, NoticesAndPopUpsCloseInGameTime) {
    ShowNoInternet();
    UISystem::ShowCoinGemReward(120, 3);
    SetTimeScale(0);
    m_Driver->Wait(5);
    EXPECT_TRUE(m_Driver->Shows("120"));

    SetTimeScale(1);
    // At 1.1 s of game time the notice is gone but the reward stays; it is gone by 3.1 s.
    m_Driver->Wait(1.1f);
    EXPECT_FALSE(m_Driver->IsShown("UIMessage_A"));
    EXPECT_TRUE(m_Driver->IsShown("CoinGemRewardUI"));
    m_Driver->Wait(2);
    EXPECT_FALSE(m_Driver->IsShown("CoinGemRewardUI"));
}

TEST_F(DialogTest, ScreensStayUnderDialogsHoweverManyWereOpened) {
    // An order that grew with each opening would by now have lifted the screen above the notice.
    for (int i = 0; i < 300; ++i) UISystem::RemoveUI(*UISystem::ShowUI("CoinRewardUI"));
    const Object& screen = *UISystem::ShowUI("CoinRewardUI");
    EXPECT_LT(screen.Get<Canvas>()->order, ShowNotice({0, 5}).Owner().Get<Canvas>()->order);
}

}  // namespace
}  // namespace pelmora::test
