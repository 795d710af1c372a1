/*
 * Builds the hub's widgets and binds them to the handles of RozedeMainUI and RozedeAddMember. The
 * invitation and the member list share one content area above a row of buttons, and
 * RozedeMainUI::CheckMembership later picks which of them show. The four panels and the waiting
 * panel are attached to the screen itself. Nothing here reads the cache, so pictures and texts
 * that depend on the clan start empty.
 */
#include "clans/clan_look.h"
#include "clans/hub/panels_layout.h"
#include "clans/hub/rozede_add_member.h"
#include "clans/hub/rozede_main_ui.h"
#include "ui/kit/frames.h"

namespace pelmora {
namespace {

constexpr float kButtonsHeight = 124, kContentHeight = 612;

// Adds one card: the picture, then a column with the title above the sentence, which takes the
// width that is left.
void AddPerk(Widget perks, std::string_view picture, std::string_view titleId, std::string_view textId) {
    const Widget perk = perks.Panel(Surface::Card).Fill().AsRow(22).Padding(22, 6, 28, 10);
    perk.Icon(picture, 136);
    const Widget words = perk.Column().Width(kFill);
    words.Title(titleId, 42).At(Anchor::Start).Tint(theme::kGold);
    words.Sentence(textId, 28).TextAtStart();
}

// What a player without a clan sees. Its halves are 620 and 860 wide, as in AddMemberList, so the
// layout holds when one view replaces the other.
Widget AddInvitation(Widget content) {
    const Widget whole = content.Row(20).Fill();
    const Widget banners = whole.Stack().Size(620, kFill).PopIn();
    banners.Rays(880);
    // The negative margins push the two side banners 30 past the edges of the stack.
    banners.Icon("clans/banner-1", 330).At(Anchor::Start).Margin(-30, 110, 0, 0);
    banners.Icon("clans/banner-2", 330).At(Anchor::End).Margin(0, 110, -30, 0);
    banners.Icon("clans/banner", 500).Float();

    const Widget perks = whole.Panel(Surface::Window).Size(860, kFill).AsColumn(12).Padding(24, 24, 24, 32);
    // SlideIn acts on the panel that holds the cards, so one call here moves the three together.
    AddPerk(perks.SlideIn(300, 0), "icons/users", "clans.perk-friends", "clans.perk-friends-text");
    AddPerk(perks, "clans/fight", "clans.perk-fight", "clans.perk-fight-text");
    AddPerk(perks, "rewards/coins-medium", "clans.perk-reward", "clans.perk-reward-text");
    return whole;
}

void AddIdentity(RozedeAddMember& ui, Widget parent) {
    const Widget identity = parent.Column(6).Size(620, kFill).PopIn();
    const Widget stage = identity.Stack();
    stage.Rays(820);
    // The empty picture and texts here are filled by RozedeAddMember::HandleDataDownloaded.
    ui.m_Banner = stage.Icon("", 420).Float();
    ui.m_GroupNameTxt = identity.Name(54).Size(580, 84);
    const Widget id = identity.Panel(Surface::Pill).Height(76).AsRow(16).Padding(36, 0, 36, 4);
    id.Caption("clans.id", 32).Tint(theme::kMuted);
    ui.m_GroupIDText = id.Title("", 48).Tint(theme::kGold);
}

Widget AddMemberList(Widget content) {
    const Widget whole = content.Row(20).Fill();
    // The component sits on the very row that is returned, which the hub shows and hides as
    // m_PanelCheckMembers.
    auto& ui = whole.Add<RozedeAddMember>();
    AddIdentity(ui, whole);

    const Widget list = whole.Panel(Surface::Window).Size(860, kFill).AsColumn(8).Padding(24, 14, 24, 32);
    const Widget header = list.SlideIn(300, 0).Row(16).Size(kFill, 92).Padding(10, 0, 0, 0);
    header.Icon("icons/users", 70);
    header.Title("clans.members", 44);
    ui.m_CountText = header.Title("", 40).Tint(theme::kGold);
    header.Spacer();
    header.RoundButton(ON_TAP(ui, BtnCheckMembers), Style::Reward, "icons/restart", 88);
    // Rows follow the cache's slots, so index 0 is the leader's and gets the caption.
    // HandleDataDownloaded walks the same indexes, so the arrays must be filled for all kClanSize
    // slots.
    for (int slot = 0; slot < kClanSize; ++slot) {
        const auto [row, shirt, name] = AddMemberRow(list, slot, "clans/shirt-own");
        if (slot == 0) row.Caption("clans.leader", 30).Tint(theme::kGold);
        ui.m_Shirts[slot] = shirt;
        ui.m_MembersEmail[slot] = name;
    }
    return whole;
}

// The label's colour follows the plate: Style::Main takes kOnMain, while the other styles, such as
// Danger, take kOnDark.
Widget AddBaseButton(Widget buttons, Action action, Style style, std::string_view textId, std::string_view icon) {
    const Widget button = buttons.Plate(std::move(action), style).Size(440, kFill).AsRow(18);
    button.Icon(icon, 76);
    button.Heading(textId, 42, style == Style::Main ? theme::kOnMain : theme::kOnDark);
    return button;
}

// Creates five buttons, of which CheckMembership leaves two on: join and create without a clan,
// ranking and edit for the leader, ranking and leave for other members.
void AddBasePanel(RozedeMainUI& ui, Widget parent) {
    const Widget row = parent.Stack().Size(kFill, kButtonsHeight).Row(28).Fill().SlideIn(0, -200);
    ui.m_BasePanel = row;
    ui.m_BtnJoinGroup = AddBaseButton(row, ON_TAP(ui, BtnShowJoinGroup), Style::Main, "clans.join", "icons/user-add");
    ui.m_BtnCreateGroup =
        AddBaseButton(row, ON_TAP(ui, BtnShowCreateGroup), Style::Clan, "clans.create", "icons/shield");
    ui.m_BtnRanking =
        AddBaseButton(row, ON_TAP(ui, Btn_LeaderBoardRozede), Style::Main, "clans.ranking", "icons/podium");
    ui.m_BtnEditGroup = AddBaseButton(row, ON_TAP(ui, BtnShowEditGroup), Style::Clan, "clans.edit", "icons/edit");
    ui.m_BtnRemoveGroup = AddBaseButton(row, ON_TAP(ui, BtnShowLeaveGroup), Style::Danger, "clans.leave", "icons/exit");
}

}  // namespace

void BuildRozedeMainUI(Object& root) {
    auto& ui = root.Add<RozedeMainUI>();
    const Widget body = Page(root, "clans.title", ON_TAP(ui, BtnBack), 0.88f).body.AsColumn(4);
    // Page makes the back button, so it is looked up by name once Page has run. ShowPanel needs
    // the handle to hide it while a panel is open.
    ui.m_BtnBack = root.FindObject("BtnBack");

    const Widget content = body.Stack().Size(kFill, kContentHeight);
    ui.m_PanelNoClan = AddInvitation(content);
    // Hidden at first; the hub's first frame calls ShowChange, which picks the view that fits the
    // cache.
    ui.m_PanelCheckMembers = AddMemberList(content).Shown(false);
    AddBasePanel(ui, body);

    // The panels are children of the root, which keeps them out of the column that lays out the
    // page's body.
    const Widget screen(root);
    ui.m_PanelCreateGroup = AddCreatePanel(screen);
    ui.m_PanelEditGroup = AddEditPanel(screen);
    ui.m_PanelJoinGroup = AddJoinPanel(screen);
    ui.m_PanelLeaveGroup = AddLeavePanel(screen);
    ui.m_WaitingPanel = DatabaseWait::AddTo(screen, ON_TAP(ui, BtnStopDBConnection));
}

}  // namespace pelmora
