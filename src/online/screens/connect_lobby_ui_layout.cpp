/*
 * Builds two screens from kit widgets and wires them as it goes. In the lobby, helper functions
 * hang widgets under a parent and store in ConnectLobbyUI's public handles the ones it will later
 * show, hide or read, so the component has to be added before any of them runs. The connecting
 * notice and the main panel share the page body, while the windows hang on the root, outside the
 * body's layout. The how-to window needs no component of its own, since closing it just removes
 * its root.
 */
#include "backend/store/db_control.h"
#include "online/screens/connect_lobby_ui.h"
#include "online/screens/friend_windows.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kListedPlayers = 6;

void AddWayToPlay(Widget row, Action action, Style style, std::string_view icon, std::string_view textId) {
    const Widget plate = row.Plate(std::move(action), style).Size(520, 420).AsColumn(16).PopIn();
    plate.Icon(icon, 220).Float();
    plate.Heading(textId, 58, style == Style::Main ? theme::kOnMain : theme::kOnDark);
}

void AddMainPanel(ConnectLobbyUI& ui, Widget body) {
    const Widget panel = body.Column(36);
    ui.m_MainPanel = panel;

    const Widget ways = panel.Row(36);
    AddWayToPlay(ways, ON_TAP(ui, Btn_QuickMatch), Style::Main, "icons/globe", "online.quick-match");
    AddWayToPlay(ways, ON_TAP(ui, Btn_ShowInviteFriend), Style::Compete, "icons/users", "online.with-friend");

    const Widget others = panel.Row(20).SlideIn(0, -240);
    others.Button(ON_TAP(ui, Btn_Tutorial), Style::Dark, "online.how-to", "icons/school");
    others.Button(ON_TAP(ui, Btn_LeaderBoard), Style::Dark, "online.leaders", "icons/podium");
    const Widget account = others.Button(ON_TAP(ui, Btn_DatabaseSave), Style::Dark, "online.account", "icons/user");
    ui.m_SigninCheckImage = account.Icon("icons/check", 44).Tint(theme::kGreen);
    ui.m_JoinButton = others.Button(ON_TAP(ui, CreateRandomUser), Style::Go, "online.join-as-guest");

    const Widget players = panel.Row(12);
    // The number bound to the tap is also the card's index in m_PlayerButtons, because the cards
    // are pushed in counting order, 0 to 5. They start hidden.
    for (int num = 0; num < kListedPlayers; ++num) {
        ui.m_PlayerButtons.push_back(players.Card(ON_TAP(ui, Btn_Player, num)).Size(160, 96).Shown(false));
    }
}

void AddWindows(ConnectLobbyUI& ui, Widget screen) {
    const FriendWindow invite = AddFriendWindow(screen, ON_TAP(ui, Btn_InviteFriend), ON_TAP(ui, BtnShareGame),
                                                ON_TAP(ui, Btn_CloseFindFriendPanel));
    ui.m_FindFriendPanel = invite.whole;
    ui.m_NameInput = invite.input;
    ui.m_UserId = invite.ownId;
    ui.m_InvitedPanel = AddInvitationWindow(screen, ON_TAP(ui, Btn_AcceptInvite), ON_TAP(ui, ResetUI)).whole;

    ui.m_FindingMatchPanel = WaitingPanel(screen, ON_TAP(ui, Btn_StopFinding), "online.searching");
    ui.m_WaitInvitedPanel = WaitingPanel(screen, ON_TAP(ui, Btn_StopFinding), "online.waiting-for-friend");
    ui.m_FoundGamePanel = WaitingPanel(screen, std::nullopt, "online.found");
    // The lambda holds a reference to the component and looks up m_WaitingPanel when it is tapped,
    // not here. That is why it can be written before the panel it hides has been assigned.
    const auto stop = [&ui] {
        ui.m_WaitingPanel->SetActive(false);
        DbControl::CloseDBConnections();
    };
    ui.m_WaitingPanel = WaitingPanel(screen, Action{"BtnStop", {ui, stop}});
}

}  // namespace

void BuildConnectLobbyUI(Object& root) {
    auto& ui = root.Add<ConnectLobbyUI>();
    const Widget body = Page(root, "online.title", ON_TAP(ui, BtnBack)).body;
    // Page makes the back button itself and this code keeps just the body of what it returns, so
    // the button is looked up by name, after Page has run.
    ui.m_BackButton = root.FindObject("BtnBack");

    const Widget connecting = body.Column(24);
    ui.m_ConnectionPanel = connecting;
    connecting.Spinner(160);
    connecting.Title("online.connecting", 48);

    AddMainPanel(ui, body);
    AddWindows(ui, Widget(root));
}

void BuildOnlineTrainingUI(Object& root) {
    const Widget screen = Screen(root);
    // Named because it is used twice, by the window's own close control and by the OK button at
    // the bottom. It refers to the root, which is removed when either is tapped.
    const Action close{"BtnClose", {screen.As<Element>(), [&root] { UISystem::RemoveUI(root); }}};
    const Widget body = Window(screen, "online.how-to", Style::Compete, {1240, kAuto}, close).body;

    const Widget steps = body.Row(20).Size(kFill, 400);
    for (const auto& [icon, textId] :
         {std::pair("icons/globe", "online.how-to-find"), std::pair("icons/clock", "online.how-to-play"),
          std::pair("icons/trophy", "online.how-to-win")}) {
        const Widget step = steps.Panel(Surface::Well).Fill().AsColumn(16).Padding(24);
        step.Icon(icon, 160).Float();
        step.Sentence(textId).Fill();
    }
    body.Button(close, Style::Go, "common.ok");
}

}  // namespace pelmora
