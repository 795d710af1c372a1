/*
 * Builds the four clan panels: create, edit, join and leave. Each starts from AddPanel, which
 * makes a hidden layer with its component and a window, and then adds its own content and stores
 * the handles that the component works with. Create and edit share AddForm. The outer widget is
 * returned, so the caller can show or hide a panel as one piece.
 */
#include "clans/hub/panels_layout.h"

#include "clans/hub/rozede_create_group.h"
#include "clans/hub/rozede_edit_group.h"
#include "clans/hub/rozede_join_group.h"
#include "clans/hub/rozede_leave_group.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

// Nine digits keep the largest id, 999999999, within a 32-bit int.
constexpr std::size_t kLongestName = 24, kLongestId = 9;

// The component of one panel, its outer layer, and the body of its window, where the content goes.
template <class Ui>
struct PanelParts {
    Ui& ui;
    Widget whole, window;
};

template <class Ui>
PanelParts<Ui> AddPanel(Widget screen, std::string_view titleId, float width) {
    // The component sits on this outer layer, not on the window, so showing the layer switches
    // both together.
    const Widget whole = screen.Stack().Overlay().Fill().Shown(false);
    auto& ui = whole.Add<Ui>();
    return {ui, whole, Window(whole, titleId, Style::Clan, {width, kAuto}, ON_TAP(ui, BtnBack)).body};
}

Widget AddEmblem(Widget parent, std::string_view picture, float side) {
    const Widget stage = parent.Stack();
    // The rays reach past the picture: a side of 280 gives rays of 448.
    stage.Rays(side * 1.6f);
    return stage.Icon(picture, side).Float();
}

void AddLevelChooser(ClanForm& ui, Widget fields) {
    const Widget row = fields.Row(14).Width(kFill);
    row.Caption("clans.level-limit", 30).Tint(theme::kMuted);
    // Takes up the free width, which pushes the arrows and the value to the far end of the row.
    row.Spacer();
    row.RoundButton(ON_TAP(ui, BtnPreviousLevelLimit), Style::Clan, "icons/back", 88);
    ui.m_GroupLevelLimitTxt = row.Panel(Surface::Well).Size(240, 80).Padding(16, 0).Title("", 38).Tint(theme::kGold);
    row.RoundButton(ON_TAP(ui, BtnNextLevelLimit), Style::Clan, "icons/next", 88);
    // The arrows move one entry at a time, so the numbers must stay in rising order. The first
    // entry has to be the words, as ChooseLevel reads them as 0 and the form opens on it.
    ui.LevelText = {Localize("clans.no-limit"), "3", "5", "10", "15", "20", "30"};
}

struct FormParts {
    /// Below the picture, and below the whole form.
    Widget side, buttons;
};

// Lays out the emblem on the left, the name and level on the right, and an empty button row below.
// Both open ends are handed back, because the panels differ in what they add there.
FormParts AddForm(ClanForm& ui, Widget window, std::string_view nameId) {
    const Widget form = window.Row(36).Width(kFill);
    const Widget side = form.Column(4).Width(320);
    const Widget banner = AddEmblem(side, "clans/banner-unknown", 280);
    ui.m_Banner = banner;

    const Widget fields = form.Column(14).Width(kFill);
    fields.Caption(nameId, 30).At(Anchor::Start).Tint(theme::kMuted);
    ui.m_NameInput = fields.Input("m_NameInput", "clans.name-hint", InputField::Kind::Text, kLongestName);
    AddLevelChooser(ui, fields.Stack().Width(kFill).Margin(0, 20, 0, 0));

    const Widget buttons = window.Row(20).Margin(0, 12, 0, 0);
    return {side, buttons};
}

void AddShareButton(ClanForm& ui, Widget buttons) {
    buttons.Button(ON_TAP(ui, BtnShareGame), Style::Reward, "clans.share", "icons/share");
}

// Builds the card for a clan that was looked up. The card and its join button share one column,
// kept as m_GroupPropertiesPanel, so they appear and vanish together.
void AddFoundClan(RozedeJoinGroup& ui, Widget window) {
    const Widget found = window.Column(20).Width(kFill).PopIn();
    const Widget card = found.Panel(Surface::ChosenCard).Width(kFill).AsRow(24).Padding(24, 16, 32, 20);
    ui.m_Banner = card.Icon("", 190);
    const Widget about = card.Column(10).Width(kFill);
    ui.m_GroupName = about.Name(44).At(Anchor::Start);
    const Widget limit = about.Row(12).At(Anchor::Start);
    limit.Icon("icons/star", 44);
    limit.Caption("clans.level-limit", 30).Tint(theme::kMuted);
    ui.m_GroupLevelLimitTxt = limit.Title("", 36).Tint(theme::kGold);
    found.Button(ON_TAP(ui, BtnJoinGroup), Style::Go, "clans.join-now", "icons/check").MinSize(340, 0);
    ui.m_GroupPropertiesPanel = found;
}

}  // namespace

Widget AddCreatePanel(Widget screen) {
    const auto [ui, whole, window] = AddPanel<RozedeCreateGroup>(screen, "clans.create", 1140);
    // Only the button row is needed; the space under the emblem stays empty, as a new clan has no
    // current name to show.
    const Widget buttons = AddForm(ui, window, "clans.name").buttons;
    buttons.Button(ON_TAP(ui, BtnCreateGroup), Style::Main, "clans.create-now", "icons/check").MinSize(340, 0);
    AddShareButton(ui, buttons);
    // Submitting the text field does the same as tapping the create button.
    ui.m_NameInput->onSubmit = {ui, &RozedeCreateGroup::BtnCreateGroup};
    return whole;
}

Widget AddEditPanel(Widget screen) {
    const auto [ui, whole, window] = AddPanel<RozedeEditGroup>(screen, "clans.edit", 1140);
    // The side column takes the clan's name, apart from the input for the new one.
    const auto [side, buttons] = AddForm(ui, window, "clans.new-name");
    ui.m_GroupName = side.Name(36).Tint(theme::kGold);
    buttons.Button(ON_TAP(ui, BtnEditGroup), Style::Main, "common.save", "icons/check").MinSize(280, 0);
    AddShareButton(ui, buttons);
    buttons.Button(ON_TAP(ui, BtnDeleteGroup), Style::Danger, "clans.delete", "icons/trash");
    ui.m_NameInput->onSubmit = {ui, &RozedeEditGroup::BtnEditGroup};
    return whole;
}

Widget AddJoinPanel(Widget screen) {
    const auto [ui, whole, window] = AddPanel<RozedeJoinGroup>(screen, "clans.join", 920);
    const Widget hint = window.Row(20).Width(kFill);
    hint.Icon("icons/users", 130);
    hint.Sentence("clans.join-hint", 30).Width(kFill).TextAtStart().At(Anchor::Centre);
    // Takes digits only, since a clan is looked up here by its id and not by its name.
    ui.m_IDInput = window.Input("m_IDInput", "clans.id", InputField::Kind::Digits, kLongestId);
    ui.m_IDInput->onSubmit = {ui, &RozedeJoinGroup::BtnFindGroup};
    // The button is kept in a handle so that the component can change it after the panel is built.
    ui.m_BtnFindGroup = window.Button(ON_TAP(ui, BtnFindGroup), Style::Main, "clans.find", "icons/search");
    AddFoundClan(ui, window);
    return whole;
}

Widget AddLeavePanel(Widget screen) {
    const auto [ui, whole, window] = AddPanel<RozedeLeaveGroup>(screen, "clans.leave", 820);
    AddEmblem(window, "icons/exit", 190);
    ui.m_GroupNameTxt = window.Name(44).Tint(theme::kGold);
    window.Sentence("clans.leave-question", 32);
    const Widget buttons = window.Row(24);
    buttons.Button(ON_TAP(ui, BtnRemoveMember), Style::Danger, "clans.leave-now");
    // Staying is the same as closing the window: both call BtnBack, and nothing is sent.
    buttons.Button(ON_TAP(ui, BtnBack), Style::Go, "clans.stay");
    return whole;
}

}  // namespace pelmora
