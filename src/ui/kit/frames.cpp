/*
 * Builds the frames that screens are made of, from a bare canvas to pages, windows and smaller
 * pieces. Pages and veils start from Backdrop, which dims, blocks taps and decides whether what
 * lies beneath may hold still. Both kinds of Page then share FurnishPage for header and body,
 * while Window and WaitingPanel put a panel on a Veil. Builders return the part that the caller
 * fills, shows or hides next.
 */
#include "ui/kit/frames.h"

#include "engine/canvas/canvas.h"
#include "ui/animation/entrances.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr float kHeaderHeight = 128;
/// A backdrop at least this dark hides what lies beneath well enough for it to hold still. A lighter one shows the
/// stadium, whose camera drifts on behind it.
constexpr float kCoveringDimming = 0.5f;

Widget Backdrop(Widget parent, float dimming) {
    const Widget backdrop = parent.Solid(theme::kNight.WithAlpha(dimming)).Overlay().Fill();
    // Taps are blocked whatever the dimming, so even a page with dimming 0 keeps them from what is
    // in view behind it.
    backdrop.As<Element>().blocksPointer = true;
    // A veil at 0.68 and a page at the default 0.7 cover; a page at 0.4 does not.
    backdrop.Covers(dimming >= kCoveringDimming);
    return backdrop;
}

PageParts FurnishPage(Widget page, std::string_view titleId, Action back) {
    // The shade is an overlay and takes no room in the column. At 190 units it reaches below the
    // 128 of the header.
    page.AsColumn().Shade(theme::kNight.WithAlpha(0.9f)).Overlay().At(Anchor::Top).Size(kFill, 190);

    const Widget header = page.Row(20).Size(kFill, kHeaderHeight).Padding(theme::kEdge, 0).SlideIn(0, kHeaderHeight);
    header.RoundButton(std::move(back), Style::Danger, "icons/back").Shortcut(Key::Escape);
    header.Heading(titleId);
    header.Spacer();
    // The corner row comes after the spacer, which takes up the spare width and pushes it to the
    // far end.
    return {header.Row(20), page.Stack().Fill().Padding(theme::kEdge, 4, theme::kEdge, theme::kEdge)};
}

}  // namespace

Widget Screen(Object& root) {
    return Widget(root.Add<Canvas>());
}

Widget Veil(Widget parent) {
    const Widget veil = Backdrop(parent, 0.68f);
    veil.Add<UIAnimation_FadeIn>(6);
    // UISystem has to know of this veil to make it give way when a later one opens.
    UISystem::AddVeil(veil.As<Element>());
    return veil;
}

PageParts Page(Object& root, std::string_view titleId, Action back, float dimming) {
    root.Add<FullPage>();
    return FurnishPage(Backdrop(Screen(root), dimming), titleId, std::move(back));
}

PageParts Page(Object& root, std::string_view titleId, Action back, Color wall) {
    // Dimming 1 is past the covering limit, so what lies beneath holds still. The tint is 78 parts
    // night to 22 parts wall colour.
    const Widget page = Backdrop(Screen(root), 1).Tint(Lerp(theme::kNight, wall, 0.22f));
    page.Icon("ui/glow", 2400).Overlay().Tint(wall.WithAlpha(0.7f));
    return FurnishPage(page, titleId, std::move(back));
}

WindowParts Window(Widget parent, std::string_view titleId, Style style, Vec2 size, std::optional<Action> close) {
    const Widget veil = Veil(parent).Padding(0, 40, 0, 0);
    const Widget window = veil.Panel(Surface::Window).Size(size.x, size.y).AsColumn(20).Padding(36, 72, 36, 42).PopIn();
    Ribbon(window, titleId, style);
    // Without a close action there is neither a button nor an Escape shortcut, so the caller must
    // provide another way out.
    if (close) CloseButton(window, std::move(*close));
    return {veil, window};
}

Widget Ribbon(Widget panel, std::string_view textId, Style style) {
    // The ribbon rises 48 of its 104 units above the panel. The other 56 hang inside it, which the
    // top padding of 72 in Window leaves room for.
    const Widget ribbon = panel.Image("").Overlay().At(Anchor::Top).Margin(0, -48, 0, 0).Height(104).MinSize(420, 0);
    ribbon.As<Image>().picture = PictureOf("ribbon", style);
    return ribbon.Padding(76, 6, 76, 22).Title(textId, 50);
}

Widget CloseButton(Widget panel, Action close) {
    const Widget button = panel.RoundButton(std::move(close), Style::Danger, "icons/close", 88);
    return button.Overlay().At(Anchor::TopEnd).Margin(0, -26, -26, 0).Shortcut(Key::Escape);
}

Widget WaitingPanel(Widget parent, std::optional<Action> stop, std::string_view textId) {
    // The whole veil starts hidden, so showing or hiding the returned widget takes the panel
    // along.
    const Widget veil = Veil(parent).Shown(false);
    const Widget window = veil.Panel(Surface::Window).AsColumn(22).MinSize(480, 0).Padding(48, 44, 48, 44);
    window.Spinner(120);
    window.Title(textId);
    if (stop) window.Button(std::move(*stop), Style::Danger, "common.cancel").Shortcut(Key::Escape);
    return veil;
}

Widget EmptyState(Widget parent, std::string_view picture, std::string_view textId) {
    const Widget state = parent.Column(10).Padding(24);
    state.Icon(picture, 150);
    state.Sentence(textId).Tint(theme::kMuted);
    return state;
}

Widget Counter(Widget parent, std::string_view icon, float width) {
    const Widget pill = parent.Panel(Surface::Pill).Size(width, 66).Margin(14, 0, 0, 0).Padding(62, 0, 20, 4);
    // The icon starts 16 units before the pill and is 76 wide, so it ends at 60, just short of the
    // number, which the padding starts at 62.
    pill.Icon(icon, 76).Overlay().At(Anchor::Start).Margin(-16, 0, 0, 4);
    return pill.Title("", 38);
}

Widget AddTab(UITabControl& tabs, Widget buttons, Widget pages, std::string_view textId, std::string_view icon,
              Style style) {
    // Taken before either list grows, the number is the index of both the button and its page: the
    // first tab gets 0. The two lists must stay the same length for SelectTab to match them.
    const int number = static_cast<int>(tabs.m_Tabs.size());
    tabs.m_TabButtons.push_back(buttons.Button(ON_TAP(tabs, SelectTab, number), style, textId, icon));
    const Widget page = pages.Stack().Fill();
    tabs.m_Tabs.push_back(page);
    return page;
}

}  // namespace pelmora
