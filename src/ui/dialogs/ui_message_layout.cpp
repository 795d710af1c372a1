/*
 * Builds the templates of the three dialogs from tables of buttons. Each builder adds its dialog
 * component to the root and has BuildDialog lay out the pictures, the text and one button panel
 * for each table row; the first two builders then add hidden extras under fixed names. Rows must
 * stand in the order of the dialog's Panel enum, because m_MessageType indexes the panels. A
 * keyword works only if that dialog's CallbackFor knows it.
 */
#include "ui/dialogs/ui_message.h"
#include "ui/kit/frames.h"
#include "ui/localization/offers.h"
#include "ui/templates.h"

namespace pelmora {
namespace {

// The keyword is what BtnClick receives and textId is the label, so differently labelled buttons
// can share an answer: kBuy, kRate and kYesAsOk all report "yes".
struct Choice {
    const char* keyword;
    Style style;
    const char* textId;
    const char* icon = "";
};

constexpr Choice kYes{"yes", Style::Go, "common.yes"}, kNo{"no", Style::Danger, "common.no"},
    kOk{"ok", Style::Main, "common.ok"}, kCancel{"cancel", Style::Danger, "common.cancel"},
    kYesAsOk{"yes", Style::Main, "common.ok"}, kBuy{"yes", Style::Go, "common.buy"},
    kRate{"yes", Style::Go, "common.rate", "icons/star"}, kNotNow{"no", Style::Dark, "common.not-now"},
    kWatch{"watchvideo", Style::Go, "common.watch-video"},
    kUpdate{"updategame", Style::Go, "common.update", "icons/cloud-down"};

struct ButtonPanel {
    std::vector<Choice> choices;
    bool closable = true;
};

constexpr float kPictureSide = 210;

struct DialogParts {
    Widget pictures, paper;
};

void AddButtonPanel(UIMessage& ui, Widget window, const ButtonPanel& wanted) {
    // The list is still empty for the first panel, so that one starts out shown and the later ones
    // hidden, until OnFirstFrame picks by type.
    auto panel = window.Stack().Overlay().Fill().Shown(ui.m_ButtonPanels.empty());
    auto buttons = panel.Row(24).At(Anchor::Bottom).Margin(0, 0, 0, 36);
    for (const auto& [keyword, style, textId, icon] : wanted.choices) {
        // This compares addresses, not letters. It holds because the choices are copies of the
        // constants above, so build new panels from those constants and not from fresh literals.
        const std::string_view picture = keyword == kWatch.keyword ? OfferIcon() : icon;
        auto button = buttons.Button(ON_TAP(ui, BtnClick, keyword), style, OfferTextId(textId), picture);
        if (keyword == wanted.choices.front().keyword) button.Shortcut(Key::Enter);
    }
    if (wanted.closable) CloseButton(panel, ON_TAP(ui, BtnClick, "exit"));
    ui.m_ButtonPanels.push_back(panel);
}

DialogParts BuildDialog(Object& root, UIMessage& ui, const std::vector<ButtonPanel>& panels) {
    // The button rows are overlays at the bottom edge, and the deep bottom padding keeps the paper
    // clear of them.
    auto window = Veil(Screen(root)).Panel(Surface::Window).AsColumn(18).Width(780).Padding(40, 36, 40, 156).PopIn();

    auto pictures = window.Stack();
    // The rays must be the first child: UIMessage::OnFirstFrame takes the first picture for the
    // light and shows it only if another one is active.
    pictures.Rays(420);
    ui.m_MessageImage = pictures.Icon("", kPictureSide).Named("MessageImage");

    auto paper = window.Panel(Surface::Paper).AsColumn(4).Width(kFill).MinSize(0, 130).Padding(32, 20, 32, 26);
    ui.m_MessageText = paper.Sentence("", 34).Tint(theme::kInk);

    for (const auto& panel : panels) AddButtonPanel(ui, window, panel);
    return {pictures, paper};
}

void AddPrice(Widget paper, const char* tagName, const char* icon, const char* countName) {
    auto tag = paper.Image("").Named(tagName).AsRow(10).Shown(false);
    tag.Icon(icon, 64);
    tag.Title("", 56).Named(countName).Tint(theme::kGold);
}

void BuildMessageA(Object& root) {
    // The rows follow UIMessage_A::Panel: kRate is 3, so the fourth row holds the rating buttons.
    // The kOk row has no close button and can be left only through its own button.
    auto [pictures, paper] =
        BuildDialog(root, root.Add<UIMessage_A>(),
                    {{{kYes, kNo}}, {{kOk}}, {{kOk, kCancel}}, {{kRate, kNotNow}}, {{kOk}, false}, {{kBuy, kCancel}}});
    pictures.Icon("", kPictureSide).Width(kFill).Named("MessageImageUnlockItems").Shown(false);
    pictures.Icon("", kPictureSide).Named("MessageImage_Reward").Shown(false);
    paper.Caption("", 44).Named("main-txt").Tint(theme::kInk);
    AddPrice(paper, "GemAmountObj", "icons/gem", "GemCount");
    AddPrice(paper, "CoinAmountObj", "icons/coin", "CoinCount");
}

void BuildMessageB(Object& root) {
    auto pictures =
        BuildDialog(
            root, root.Add<UIMessage_B>(),
            {{{kWatch}}, {{kOk}}, {{kOk, kNo}}, {{kUpdate}}, {{kWatch, kOk}}, {{kOk}, false}, {{kWatch, kNotNow}}})
            .pictures;
    pictures.Icon("ui/glow", 2 * kPictureSide)
        .Overlay()
        .Named("MessageImage_Pumpkins_Glow")
        .Tint(theme::kGold)
        .Shown(false);
    // ShowDialog looks up "MessageImageFade_2" by this name, so the two must change together.
    for (const char* name : {"MessageImageFade_1", "MessageImageFade_2", "MessageImage_Pumpkins"}) {
        pictures.Icon("", kPictureSide).Named(name).Shown(false);
    }
}

void BuildMessageC(Object& root) {
    // The second row, kConfirm, is labelled OK but reports "yes", so its caller sets f_Clicked_Yes
    // and not f_Clicked_OK.
    BuildDialog(root, root.Add<UIMessage_C>(), {{{kYes, kNo}}, {{kYesAsOk}}, {{kWatch, kNotNow}}, {{kOk, kCancel}}});
}

}  // namespace

void AddDialogTemplates(Templates& screens) {
    screens.Add("UIMessage_A", BuildMessageA);
    screens.Add("UIMessage_B", BuildMessageB);
    screens.Add("UIMessage_C", BuildMessageC);
}

}  // namespace pelmora
