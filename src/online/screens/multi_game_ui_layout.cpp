/*
 * Builds the overlay of an online match and fills the handles that MultiGameUI works with. The
 * name tags, the picker and the item bar hang under the body, which comes and goes with the HUD,
 * while the leave question hangs directly under the screen. Where a tap carries a number, that
 * number is also the position of the matching handle, so the lists must be filled in counting
 * order.
 */
#include "engine/device/device.h"
#include "match/screens/in_game_item_button.h"
#include "online/screens/multi_game_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr float kScoreboardBottom = 126, kTagWidth = 262, kTagHeight = 44;
/// Under the HUD's leave button, which on a phone makes room for a banner.
constexpr float kChatTop = 120, kChatTopOnPhone = 236;
constexpr float kRound = 96, kSmallRound = 80, kGap = 18;

void AddSide(MultiGameUI& ui, Widget row, int side) {
    const Widget place = row.Stack().Size(kTagWidth, kTagHeight);
    ui.m_PlayerNameTexts[side] = place.Panel(Surface::Pill).Fill().Padding(18, 0, 18, 4).Name(24);

    // Both hang outwards from under the name, clear of the other side's.
    const Anchor inner = side == 0 ? Anchor::TopEnd : Anchor::TopStart;
    // The bubble is 380 wide and its tag 262, so with their inner edges in line it sticks out 118
    // on the outer side. It starts 58 below the tag's top, which leaves 14 under a tag 44 high.
    const Widget bubble = place.Image("online/bubble").Overlay().At(inner).Size(380, 100).Margin(0, 58, 0, 0);
    ui.m_MessageBobles[side] = bubble.AsRow(10).Padding(20, 12, 22, 8).Shown(false);
    // The tail rises 14 above the bubble to bridge that gap. Its 110 is given on both sides so
    // that one line serves either anchor.
    bubble.Image("online/bubble-tail").Overlay().At(inner).Size(44, 28).Margin(110, -14, 110, 0);
    // The portrait is part of the bubble, so it is seen only while a phrase is up. The emoji below
    // hangs on the tag's place instead and pops up alone.
    ui.m_PlayerIconImages[side] = bubble.Portrait(60);
    // ShowMessage finds this label by its name, so the two strings must stay the same.
    bubble.Caption("", 38).Named("text-msg").Tint(theme::kInk).Fill();
    ui.m_MessageEmojiImages[side] = place.Icon("", 130).Overlay().At(Anchor::Top).Margin(0, 52, 0, 0).Shown(false);
}

void AddPicker(MultiGameUI& ui, Widget body) {
    const float top = Shared<Device>().IsAndroid() ? kChatTopOnPhone : kChatTop;
    const Widget open = body.RoundButton(ON_TAP(ui, Btn_OpenMessagePanel), Style::Compete, "icons/chat");
    open.At(Anchor::TopEnd).Margin(0, top, theme::kEdge, 0);
    // Beside the chat, on the side away from the HUD's forfeit.
    const Widget leave = body.RoundButton(ON_TAP(ui, Btn_ShowExitPanel), Style::Dark, "icons/home", kSmallRound);
    // The smaller button is lowered by (96 - 80) / 2 = 8 to centre it on the chat button, then
    // moved in by that button's width and a gap. The chat button is given no size of its own, so
    // kRound has to match RoundButton's default.
    leave.At(Anchor::TopEnd).Margin(0, top + (kRound - kSmallRound) / 2, theme::kEdge + kRound + kGap, 0);

    const Widget panel = body.Panel(Surface::Window).At(Anchor::TopEnd).Margin(0, top + 56, theme::kEdge + 22, 0);
    ui.m_MessagePanel = panel.AsColumn(6).Padding(22, 52, 22, 28).Shown(false);
    // Keeps a tap between the cards from reaching what lies under the panel.
    panel.As<Element>().blocksPointer = true;

    const Contents& contents = Shared<Contents>();
    const Widget phrases = panel.Grid(6, 4), emojis = panel.Row(8);
    // The titles stay empty here; OnFirstFrame writes the phrases, and the emojis' pictures, by
    // the same index.
    for (int num = 0; num < std::ssize(contents.m_ChatMessages); ++num) {
        const Widget card = phrases.Card(ON_TAP(ui, Btn_SelectMessage, num)).Size(190, 88).Padding(12, 0, 12, 8);
        ui.m_MessageTexts.push_back(card.Title("", 30));
    }
    for (int num = 0; num < std::ssize(contents.m_ChatEmojis); ++num) {
        ui.m_EmojiImages.push_back(emojis.TapArea(ON_TAP(ui, Btn_SelectEmoji, num)).Size(90, 90).Icon("", 80));
    }
    CloseButton(panel, ON_TAP(ui, Btn_CloseMessage));
}

void AddItemBar(MultiGameUI& ui, Widget body) {
    // Hidden, yet it has to be built: OnFirstFrame colours the last power image, and
    // Btn_RemoveObject uses the item buttons and m_SelectedBack, without checking the handles.
    const Widget bar = body.Row(8).At(Anchor::Bottom).Shown(false);
    for (int num = 0; auto& item : ui.m_ItemButtons) {
        const Widget card = bar.Card(ON_TAP(ui, Btn_SelectItem, num++)).Size(96, 96);
        item = card.Add<InGameItemButton>();
        item->m_BackImage = card;
        // Entry 0 is the plain look, which Btn_RemoveObject puts back.
        item->m_BackSprites = {PictureOf(Surface::Card), PictureOf(Surface::ChosenCard)};
    }
    for (auto& power : ui.Image_PowerImages) power = bar.Icon("", 96);
    ui.m_SelectedBack = bar.Panel(Surface::ChosenCard).Overlay().Size(96, 96);
}

void AddLeavePanel(MultiGameUI& ui, Widget screen) {
    const auto [whole, body] = Window(screen, "online.leave-title", Style::Danger, {820, kAuto});
    // The match plays on beneath the question, and so does all that adorns it.
    whole.Covers(false);
    ui.m_ExitMessage = whole.Shown(false);
    body.Sentence("online.leave-question", 34);
    const Widget answers = body.Row(24);
    answers.Button(ON_TAP(ui, Btn_ExitGameYes), Style::Go, "online.stay");
    answers.Button(ON_TAP(ui, Btn_ExitGameNo), Style::Danger, "online.leave");
}

}  // namespace

void BuildMultiGameUI(Object& root) {
    auto& ui = root.Add<MultiGameUI>();
    const Widget screen = Screen(root), body = screen.Stack().Fill().Unmirrored();
    ui.m_Body = body;
    const Widget names = body.Row(16).At(Anchor::Top).Margin(0, kScoreboardBottom, 0, 0);
    for (const int side : {0, 1}) AddSide(ui, names, side);
    AddPicker(ui, body);
    AddItemBar(ui, body);
    AddLeavePanel(ui, screen);
}

}  // namespace pelmora
