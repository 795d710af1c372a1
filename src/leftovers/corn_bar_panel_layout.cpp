/*
 * Builds the points screen and fills a CornBarPanel with handles to the parts that it drives
 * later. BuildCornBarPanel adds the component first, because each step stores its handles there
 * and ties its buttons to the panel's methods. The boxes must come before the prompts, which hang
 * from m_RewardsBase. Places along the bar come from CornBarPanel::TipAt, so the bar, its marks
 * and the tip effect stay in line with one another.
 */
#include "leftovers/corn_bar_panel.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

// How full the bar is at each mark, so the first lies exactly at the bar's middle and the last at
// its end.
constexpr std::array<float, CornBarPanel::kBoxes> kMarkFills{0.5f, 0.7f, 1};
/// While the bar is shown the boxes stand aside, small and close together.
constexpr float kAsideX = -330, kAsideScale = 0.8f, kAsideSpacing = 250;

// Replaces the place instead of adding to it, and hands the widget back so that a chain can go on.
Widget MovedTo(Widget widget, Vec3 place) {
    widget.Owner().position = place;
    return widget;
}

void AddLeaningBar(Widget counter, CornBarPanel& ui) {
    const Widget frame = MovedTo(counter.Stack(), {290, 0, 0});
    ui.m_CornBarBase = frame;

    // TipAt counts from the bar's foot but the frame's children from its centre, so `middle` is
    // subtracted from every place below.
    const Vec3 middle = CornBarPanel::TipAt(0.5f), rise = CornBarPanel::TipAt(1) - CornBarPanel::TipAt(0);
    const Widget bar = frame.Bar({glm::length(rise) + 8, 64}, theme::kGold);
    // The bar's parent is turned, not the frame, so the marks and their numbers stay upright.
    bar.Parent().Overlay().Owner().rotation.z = Degrees(std::atan2(rise.y, rise.x));
    ui.m_CornBar = bar;

    for (int mark = 0; mark < CornBarPanel::kBoxes; ++mark) {
        const Vec3 place = CornBarPanel::TipAt(kMarkFills[mark]) - middle;
        // The left padding keeps the number clear of the round icon, which covers the tag's near
        // end.
        const Widget tag = MovedTo(frame.Panel(Surface::Pill).Overlay().Size(190, 66), place + Vec3(105, 0, 0));
        ui.m_RewardPointCounts[mark] = tag.Padding(56, 0, 16, 4).Title("", 42);
        MovedTo(frame.Icon("ui/round-dark", 96).Overlay(), place);
        ui.m_RewardPointImages[mark] = MovedTo(frame.Icon("icons/box", 72).Overlay(), place + Vec3(0, 4, 0));
    }
    // An effect placed at TipAt(fill) under this foot lands on the bar's tip without further sums.
    ui.m_BarParticle1 = AddParticles(frame.Owner().AddChild("foot", -middle), "sparks");
}

void AddPointCounter(Widget stage, CornBarPanel& ui) {
    const Widget counter = MovedTo(stage.Stack(), {230, 0, 0});
    // CountingSound() dereferences the source it finds on this object, so it has to be here.
    counter.Add<AudioSource>();
    ui.m_CounterBase = counter;
    ui.m_LoopSound = AudioClip("count");

    const Widget heap = MovedTo(counter.Column(), {30, -130, 0});
    const Widget star = heap.Stack();
    star.Rays(420);
    ui.m_CornParticle1 = AddParticles(star.Owner(), "star-stream");
    star.Icon("icons/star", 190).Pulse();
    ui.m_CornParticle2 = AddParticles(star.Owner(), "sparks");
    ui.m_CornCount = heap.Panel(Surface::Pill).Size(210, 100).Padding(20, 0, 20, 6).Title("", 72).Tint(theme::kGold);
    AddLeaningBar(counter, ui);
}

void AddPointBoxes(Widget stage, CornBarPanel& ui) {
    const Widget boxes = MovedTo(stage.Stack(), {kAsideX, 0, 0});
    ui.m_RewardsBase = boxes;
    boxes.Rays(1500, kWhite.WithAlpha(0.25f));
    for (int num = 0; num < CornBarPanel::kBoxes; ++num) {
        const Widget place = boxes.TapArea(ON_TAP(ui, SelectBox, num)).Size(300, 280);
        // Box 0 stands at x = 250, box 1 at 0 and box 2 at -250. Scaled by 0.8, a 300 wide box
        // takes 240 and leaves a gap of 10.
        MovedTo(place, {kAsideSpacing * static_cast<float>(1 - num), 0, 0}).Owner().scale = Vec3(kAsideScale);
        place.Image("rewards/shelf").Overlay().At(Anchor::Bottom).Size(kFill, 72).Margin(0, 0, 0, -24);
        ui.m_Rewards[num] = AddRewardBox(place, 280);
    }
    ui.m_RewardSprites = {FindPicture("icons/medal-bronze"), FindPicture("icons/medal-silver")};
    // The last box gets its picture at once; those of the other two wait in m_RewardSprites.
    ui.m_Rewards.back()->m_RewardImage->picture = FindPicture("icons/medal-gold");
}

/// Words above the boxes and room for a button below them.
Widget AddPointPrompt(Widget boxes) {
    return boxes.Column().Overlay().Size(820, 690).Justified(Justify::Spread).Shown(false);
}

void AddPointPrompts(CornBarPanel& ui) {
    const Widget boxes(*ui.m_RewardsBase);
    const Widget counting = AddPointPrompt(boxes), choosing = AddPointPrompt(boxes), done = AddPointPrompt(boxes);
    counting.Title("points.counting", 52);
    counting.Button(ON_TAP(ui, BtnSkip), Style::Main, "points.skip").Shortcut(Key::Enter);
    choosing.Title("points.choose", 60).Tint(theme::kGold).Pulse();
    // Fills the button's place, so this column also has two parts to spread.
    choosing.Spacer();
    ui.m_Farewell = done.Title("", 60).Tint(theme::kGold).PopIn();
    done.Button(ON_TAP(ui, BtnClose), Style::Main, "common.continue").Shortcut(Key::Enter).PopIn();
    // In the order of CornBarPanel::State, which is the index.
    ui.m_Prompts = {counting, choosing, done};
}

}  // namespace

void BuildCornBarPanel(Object& root) {
    auto& ui = root.Add<CornBarPanel>();
    ui.maxCornCount = 100;
    // With 84 of 100 points the bar ends between the second mark, at 70, and the third, at 100.
    ui.levelCornCount = 84;
    const Widget body = Page(root, "points.title", ON_TAP(ui, BtnClose)).body;
    // Light enough for the shadows of the unlit boxes to show.
    body.Parent().Tint(Color::Hex(0x2f5fd0));
    const Widget stage = body.Stack().Fill().Unmirrored();
    AddPointBoxes(stage, ui);
    AddPointPrompts(ui);
    AddPointCounter(stage, ui);
}

}  // namespace pelmora
