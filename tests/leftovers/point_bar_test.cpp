/*
 * Plays the reward panel through its buttons, from the counting of points to the opening of boxes.
 * Open gives a fresh panel its numbers, then a test either skips the count or lets it run. The
 * cases fit boxes that light at 50, 70 and 100 percent of a full bar, with a video offered when
 * fewer than 50 points are missing to the next one.
 */
#include <algorithm>

#include "driver/scripted_ad_network.h"
#include "leftovers/corn_bar_panel.h"
#include "support/journey_test.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class PointBarTest : public JourneyTest {
protected:
    void Open(int full, int collected) {
        if (m_Panel) m_Panel->BtnClose();
        m_Panel = UISystem::ShowUI("CornBarPanel")->Get<CornBarPanel>();
        // Both numbers are in place before the first frame, so the count never runs on the panel's
        // defaults.
        m_Panel->maxCornCount = full;
        m_Panel->levelCornCount = collected;
        m_Driver->Frame();
    }

    void Tap(const std::string& button) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap(button); })) << button;
        m_Driver->Tap(button);
    }

    bool IsOffering() const { return m_Driver->IsShown("UIMessage_B"); }
    int LitBoxes() const {
        return static_cast<int>(
            std::ranges::count_if(m_Panel->m_Rewards, [](const auto& box) { return box->m_IsActivated; }));
    }

    Handle<CornBarPanel> m_Panel;
};

TEST_F(PointBarTest, SkippingLightsTheEarnedBoxesAndOffersAVideoWhenJustShort) {
    StartAsRegular();
    // With 200 to fill, the first box needs 100: 50 points are 50 short and bring no offer, 51 are
    // 49 short and do. A watched video adds one box, so 69 of 100 ends with two.
    const struct {
        int full, collected;
        const char* answer;  // null where there is no offer
        int lit;
    } cases[] = {
        {200, 0, nullptr, 0},       {200, 50, nullptr, 0},      {200, 51, "no", 0},     {100, 20, "watchvideo", 1},
        {100, 69, "watchvideo", 2}, {100, 70, "exit", 2},       {200, 140, nullptr, 2}, {100, 99, "watchvideo", 3},
        {100, 100, nullptr, 3},     {100, 999'990, nullptr, 3},
    };
    for (const auto& [full, collected, answer, lit] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", collected, full));
        Open(full, collected);
        Tap("BtnSkip");
        ASSERT_EQ(IsOffering(), answer != nullptr);
        if (answer) Tap(std::string("BtnClick:") + answer);
        EXPECT_EQ(LitBoxes(), lit);
        // With nothing lit there is nothing to choose, and the panel is done at once.
        EXPECT_EQ(m_Panel->m_PanelState, lit > 0 ? CornBarPanel::kChoosing : CornBarPanel::kDone);
    }
}

TEST_F(PointBarTest, CountsUpToItsOfferAndOpensEachLitBoxOnce) {
    StartAsRegular();
    Open(20, 15);
    ASSERT_TRUE(m_Driver->WaitFor([&] { return LitBoxes() == 1; }));
    // The label shows the points still to count: 5 left of 15 means 10 counted, half of the 20.
    EXPECT_EQ(m_Panel->m_CornCount->Text(), "5");
    ASSERT_TRUE(m_Driver->WaitFor([&] { return IsOffering(); }));
    EXPECT_EQ(m_Panel->m_CornBar->fillAmount, 0.75f);
    Tap("BtnClick:no");

    // Box 2 is not lit and box 0 opens only once, so three taps open one box.
    for (const char* box : {"SelectBox:2", "SelectBox:0", "SelectBox:0"}) Tap(box);
    EXPECT_EQ(m_Panel->m_BoxOpenedCounter, 1);
    Tap("SelectBox:1");
    m_Driver->Wait(2.1f);
    EXPECT_EQ(m_Panel->m_PanelState, CornBarPanel::kDone);

    // A late skip or video report must not wake a finished panel or light the third box.
    m_Panel->BtnSkip();
    m_Panel->HandleWatchedVideo();
    EXPECT_EQ(m_Panel->m_PanelState, CornBarPanel::kDone);
    EXPECT_EQ(LitBoxes(), 2);
}

TEST_F(PointBarTest, CountingStopsAtAFullBar) {
    StartAsRegular();
    Open(20, 5000);
    ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Panel->m_PanelState == CornBarPanel::kChoosing; }, 5));
    // The surplus of 4980 points is dropped, not left on the label.
    EXPECT_EQ(m_Panel->m_CornCount->Text(), "0");
    EXPECT_EQ(LitBoxes(), 3);
}

TEST_F(PointBarTest, OnAPhoneTheExtraBoxTakesAConnectionAndAWatchedVideo) {
    // The options are set before the start, which builds the game from them.
    m_Options.scriptedAds = true;
    m_Options.device.m_Platform = Platform::Android;
    m_Options.device.m_Internet = false;
    StartAsRegular();
    // Requests left from the start are failed first, so Respond below can only answer a later one.
    ScriptedAdNetwork& ads = m_Driver->Ads();
    while (ads.Has(ScriptedAdNetwork::Stage::Requested)) ads.FailRequest();
    Open(100, 69);
    Tap("BtnSkip");
    Tap("BtnClick:watchvideo");
    EXPECT_TRUE(m_Driver->IsShown("UIMessage_A"));

    m_Driver->TheDevice().m_Internet = true;
    Tap("BtnSkip");
    Tap("BtnClick:watchvideo");
    ads.Respond();
    ASSERT_TRUE(m_Driver->WaitFor([&] { return ads.Has(ScriptedAdNetwork::Stage::Showing); }));
    // While the video shows, the panel stays in its counting state; the second box comes only
    // after the reward.
    EXPECT_EQ(m_Panel->m_PanelState, CornBarPanel::kCounting);
    ads.Open();
    ads.Reward();
    ads.Close();
    EXPECT_TRUE(m_Driver->WaitFor([&] { return LitBoxes() == 2; }));
}

}  // namespace
}  // namespace pelmora::test
