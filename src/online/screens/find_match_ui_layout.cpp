/*
 * Builds the online search screen around FindMatchUI, which is added first because the taps are
 * bound to it. The helper functions then fill its handles, and these must be set before the first
 * frame, when the component starts to write to them. Labels made with an empty text get their
 * words or numbers later, apart from the fee, which is written here. The radar turns by its own
 * Spin components, so the screen's code just switches it on and off.
 */
#include "menus/prematch/power_select_panel.h"
#include "menus/shop/balance_panels.h"
#include "online/lobby/online_lobby_control.h"
#include "online/screens/find_match_ui.h"
#include "online/screens/friend_windows.h"
#include "ui/animation/loops.h"

namespace pelmora {
namespace {

void AddEmptySeat(FindMatchUI& ui, Widget place) {
    const Widget seat = place.Column(10).Fill().PopIn();
    ui.m_EmptySeat = seat;

    const Widget radar = seat.Stack().Size(380, 380);
    radar.Icon("online/radar", 380);
    const Widget scan = radar.Stack().Fill();
    // Holds the sweep and the lens but not the disc or the stranger, so those two stay visible
    // when an idle lobby hides this part.
    ui.m_LoadingImage = scan;
    scan.Icon("online/sweep", 380).Add<Spin>(-200, Vec3(0, 0, 1));
    // The lens hangs off the middle of a turning arm, and turns back so that it stays upright.
    const Widget arm = scan.Stack().Fill();
    arm.Add<Spin>(-100, Vec3(0, 0, 1));
    // The arm's -100 and the lens's 100 add up to 0, so the two speeds have to be changed
    // together. The sweep, at -200, turns twice as fast as the arm.
    arm.Icon("icons/search", 96).At(Anchor::Top).Add<Spin>(100, Vec3(0, 0, 1));
    radar.Icon("online/stranger", 230).Float();

    ui.m_FindingText = seat.Panel(Surface::Pill).Size(480, 76).Padding(28, 0, 28, 4).Title("", 36);
}

void AddButtons(FindMatchUI& ui, Widget foot) {
    const Widget column = foot.Column(8).Width(520);
    const Widget search = column.Plate(ON_TAP(ui, BtnStartSearch), Style::Main).Size(kFill, 132).AsRow(18);
    ui.m_SearchButton = search;
    search.Title("online.search", 58);
    const Widget fee = search.Panel(Surface::Pill).Height(64).Padding(8, 0, 20, 2).AsRow(6);
    fee.Icon("icons/coin", 52);
    fee.Title("", 38).As<Label>().SetNumber(OnlineLobbyControl::kEntryFee);
    column.Button(ON_TAP(ui, BtnPlayWithFriend), Style::Compete, "online.with-friend", "icons/user-add").Width(kFill);
}

void AddFriendPanels(FindMatchUI& ui, Widget screen) {
    const FriendWindow invite =
        AddFriendWindow(screen, ON_TAP(ui, BtnInvitePlayer), ON_TAP(ui, BtnShareGame), ON_TAP(ui, BtnExitFriendPanel));
    ui.m_FriendPanel = invite.whole;
    ui.m_UserId = invite.ownId;
    ui.m_NameInput = invite.input;
    ui.m_InviteButton = invite.send;
    ui.m_InviteSent = invite.sent;

    const InvitationWindow invited =
        AddInvitationWindow(screen, ON_TAP(ui, Btn_AcceptInvite), ON_TAP(ui, Btn_CancelInvite));
    ui.m_InvitedPanel = invited.whole;
    ui.m_InvitingName = invited.name;
}

}  // namespace

void BuildFindMatchUI(Object& root) {
    auto& ui = root.Add<FindMatchUI>();
    const PageParts page = Page(root, "online.title", ON_TAP(ui, BtnExit), 0.2f);
    AddBalances(page.corner, Balances::ShowOnly);

    const Widget body = page.body.AsColumn(4);
    // AddLineUps returns the place where the radar goes; FoundOpponent hides the radar again.
    AddEmptySeat(ui, AddLineUps(ui, body));

    const Widget foot = body.Row(40).SlideIn(0, -280);
    // Going to the shop leaves this screen's search behind, so the panel is given GoOffline to end
    // it and the connection.
    AddPowerSelectPanel(foot).As<PowerSelectPanel>().m_OnLeaveForShop = {ui, &FindMatchUI::GoOffline};
    AddButtons(ui, foot);
    AddFriendPanels(ui, Widget(root));
}

}  // namespace pelmora
