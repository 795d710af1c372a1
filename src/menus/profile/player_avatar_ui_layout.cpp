/*
 * Builds the avatar editor, with the preview and the save button on one side and a tabbed panel of
 * parts on the other, and also the card that stands for a single part. The pages are left empty
 * here: PlayerAvatarUI makes the cards on its first frame and finds the page for each through the
 * tab control.
 */
#include <algorithm>

#include "menus/profile/player_avatar_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr int kColumns = 4;

/// The first part that shows something stands for its layer.
Picture SampleOf(const AvatarPartList& layer) {
    const auto part = std::ranges::find_if(layer.m_Parts, [](const auto& p) { return p.m_PartSprite != nullptr; });
    // Null if no part of the layer has a sprite, and its tab then gets no sample.
    return part == layer.m_Parts.end() ? nullptr : part->m_PartSprite;
}

void AddLayer(UITabControl& tabs, Widget buttons, Widget pages, int number) {
    const AvatarPartList& layer = Shared<Contents>().m_AvatarPartList[number];
    const Widget tab = buttons.Plate(ON_TAP(tabs, SelectTab, number), Style::Compete).Fill().AsColumn(2);
    tab.Padding(8, 10, 8, 16)
        .Panel(Surface::Paper)
        .Size(kFill, 70)
        .Padding(10, 8, 10, 12)
        .Icon(SampleOf(layer), 0)
        .Fill();
    tab.Caption("", 22).Height(28).Says(TitleOf(layer));
    tabs.m_TabButtons.push_back(tab);

    const Widget page = pages.Stack().Fill();
    page.List(10).AsGrid(10, kColumns).Justified(Justify::Start);
    // Each call adds one entry to both lists, so the calls must come in layer order for entry n to
    // be the tab and the page of layer n. The page must also contain a ScrollView, which AddButton
    // looks for to place its cards.
    tabs.m_Tabs.push_back(page);
}

}  // namespace

// Light, because brows, noses and beards are small and dark.
void BuildAvatarPartCard(Object& root) {
    auto& button = root.Add<ItemListButton>();
    button.m_MainBodySprites = {PictureOf(Surface::Card), PictureOf(Surface::ChosenCard)};
    const Widget card = Widget(root.Add<Element>()).Width(kFill).Card(ON_TAP(button, BtnClicked));
    button.m_MainBody = card.Size(kFill, 166).AsColumn().Padding(10, 10, 10, 8);
    // PlayerAvatarUI finds the images of a card by the names "img-icon", "img-lock" and
    // "img-check", so these must stay the same in both files. It also hides the lock and sets the
    // check mark, which are both built visible.
    card.Panel(Surface::Paper).Fill().Padding(12, 8, 12, 12).Image("").Size(140, kFill).Named("img-icon");
    button.m_FarsiTitles = card.Title("", 25).Height(38);
    card.Icon("icons/lock", 42).Named("img-lock").Overlay().At(Anchor::TopEnd);
    const Widget check = card.Icon(PictureOf("round", Style::Go), 50).Named("img-check");
    check.Overlay().At(Anchor::TopEnd).Margin(2).Padding(0, 0, 0, 4).Icon("icons/check", 30);
}

void BuildPlayerAvatarUI(Object& root) {
    auto& ui = root.Add<PlayerAvatarUI>();
    const Widget body = Page(root, "avatar.title", ON_TAP(ui, BtnBack), theme::kPurple).body.AsRow(20);

    const Widget side = body.Column(36).Width(440).SlideIn(-400, 0);
    const Widget stage = side.Stack();
    stage.Rays(900);
    ui.m_Preview = stage.Portrait(420);
    constexpr float kPartSide = 256;
    Object& face = ui.m_Preview->Owner().AddChild("face");
    // The parts are drawn in a square of 256, as on the rig of AvatarSystem, and are scaled to the
    // portrait: at 420 that is about 1.64.
    face.scale = Vec3(ui.m_Preview->layout.size / kPartSide, 1);
    for (int layer = 0; layer < kAvatarLayers; ++layer) {
        // Numbered like the layers of the rig, so the preview is put together as the captured
        // picture is.
        ui.m_PreviewParts[layer] = face.AddChild("layer").Add<SpriteRenderer>(nullptr, layer);
    }
    side.Button(ON_TAP(ui, Btn_SaveImage), Style::Main, "common.save", "icons/check").Size(380, 116);

    const Widget panel = body.Panel(Surface::Window).Size(kFill, 740).AsColumn(8).Padding(18, 18, 18, 26);
    const Widget buttons = panel.Row(4).Size(kFill, 126);
    const Widget pages = panel.Panel(Surface::Well).Fill().Padding(0, 2);
    auto& tabs = root.Add<UITabControl>();
    for (int layer = 0; layer < kAvatarLayers; ++layer) AddLayer(tabs, buttons, pages, layer);
    ui.m_ListPanel = tabs;
    // PlayerAvatarUI hides it on its first frame.
    ui.m_WaitingPanel = WaitingPanel(Widget(root));
}

}  // namespace pelmora
