/*
 * Builds the cards and the panel that ItemList works with. The names given to the children are the
 * link between the two: ShowOwnership, ShowCheck and AddButton find them by name, so a renamed
 * child must be changed on both sides. Pictures, titles and prices stay empty here and are filled
 * in for each item.
 */
#include "menus/shop/item_list.h"
#include "ui/kit/widget.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

/// Tells an owned item that is in use from one that is waiting to be chosen.
class OwnedCaption final : public Component {
    // Works in the late hook, so it reads the m_IsSelected that ItemList::OnFrame has set in the
    // same frame.
    void OnLateFrame() override {
        const bool inUse = Owner().FindAbove<ItemListButton>()->m_IsSelected;
        auto& label = *Owner().Get<Label>();
        label.SetText(Localize(inUse ? "items.in-use" : "items.owned"));
        label.color = inUse ? theme::kGold : theme::kGreen;
    }
};

// `currency` completes three names: "coin" gives the tag "img-priceback-coin", its text
// "text-price-coin" and the picture "icons/coin".
void AddPriceTag(Widget footer, std::string_view currency) {
    const Widget tag = footer.Panel(Surface::Pill).Named(fmt::format("img-priceback-{}", currency));
    tag.AsRow(6).Height(46).MinSize(120, 0).Padding(10, 0, 18, 2).Icon(fmt::format("icons/{}", currency), 36);
    tag.Title("", 28).Named(fmt::format("text-price-{}", currency));
}

/// Returns the room of the picture.
Widget BuildCard(Object& root, Vec2 pictureSize) {
    auto& button = root.Add<ItemListButton>();
    // The plain back comes first and the chosen one second.
    button.m_MainBodySprites = {PictureOf(Surface::Card), PictureOf(Surface::ChosenCard)};
    const Widget card = Widget(root.Add<Element>()).Width(kFill).Card(ON_TAP(button, BtnClicked));
    button.m_MainBody = card.Width(kFill).AsColumn().Padding(14, 14, 14, 16);

    const Widget stage = card.Stack().Size(kFill, pictureSize.y);
    stage.Icon("ui/glow", pictureSize.y * 1.4f).Overlay().Tint(kWhite.WithAlpha(0.3f));
    stage.Image("").Size(pictureSize.x, pictureSize.y).Named("img-icon");
    button.m_FarsiTitles = card.Title("", 27).Height(54).Named("text-title");
    button.m_FarsiTitles->wraps = true;
    button.m_FarsiTitles->style.lineHeight = 1.1f;

    // A stack, because both price tags and the owned caption take the same place. ShowOwnership
    // lets at most one of them show.
    const Widget footer = card.Stack().Size(kFill, 46);
    AddPriceTag(footer, "coin");
    AddPriceTag(footer, "gem");
    footer.Caption("", 25).Named("text-owned").Add<OwnedCaption>();

    card.Icon("icons/lock", 42).Named("img-lock").Overlay().At(Anchor::TopEnd).Margin(10);
    // Shares the corner with the lock. It starts hidden and appears when ShowCheck is given this
    // card's number.
    const Widget check = card.Icon(PictureOf("round", Style::Go), 50).Named("img-check").Shown(false);
    check.Overlay().At(Anchor::TopEnd).Margin(8).Padding(0, 0, 0, 4).Icon("icons/check", 30);
    return stage;
}

}  // namespace

ListPanelParts AddListPanel(Widget parent, int columns) {
    constexpr float kCardGap = 10;
    const Widget panel = parent.Panel(Surface::Window).Fill().AsColumn(8).Padding(18, 18, 18, 26);
    const Widget heading = panel.Row(8).Size(kFill, 92);
    return {heading, panel.Panel(Surface::Well).Fill().Padding(0, 4).List(kCardGap).AsGrid(kCardGap, columns)};
}

Widget AddListTab(Widget heading, Action action, std::string_view textId, std::string_view icon, Style style) {
    // Without a minimum size the tabs can shrink to share the width of the heading.
    return heading.Button(std::move(action), style, textId, icon).MinSize(0, 0).Fill().Padding(16, 6, 16, 20);
}

void BuildItemCard(Object& root) {
    BuildCard(root, {124, 124});
}

void BuildWideItemCard(Object& root) {
    // The picture takes the card's full width, so just its height is fixed.
    BuildCard(root, {kFill, 140});
}

void BuildKitCard(Object& root) {
    // The crest lies in the picture's stage. AddButton sets "img-icon" but not this one, and
    // returns the card so that its caller can.
    BuildCard(root, {124, 124}).Icon("", 58).Named("img-crest").At(Anchor::BottomStart);
}

}  // namespace pelmora
