/*
 * Builds the friend window and the invitation window without knowing which screen they serve: the
 * caller passes the actions in and gets back the widgets it may fill or switch. Both come back
 * hidden, with the player's ID or the friend's name still blank. A caller therefore writes the
 * text first and then shows the window.
 */
#include "online/screens/friend_windows.h"

#include "online/lobby/online_lobby_control.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr std::size_t kLongestId = 10;

}  // namespace

FriendWindow AddFriendWindow(Widget screen, const Action& invite, Action share, Action close) {
    const auto [whole, body] = Window(screen, "online.with-friend", Style::Compete, {1160, kAuto}, std::move(close));
    const Widget halves = body.Row(24).Size(kFill, 440);

    const Widget own = halves.Panel(Surface::Well).Size(440, kFill).AsColumn(8).Padding(24).Justified(Justify::Spread);
    own.Icon("messages/friendly-match", 150).Float();
    own.Caption("online.your-id", 32).Tint(theme::kMuted);
    const Widget ownId = own.Title("", 64).Tint(theme::kGold);
    own.Button(std::move(share), Style::Reward, "online.share", "icons/share").Width(kFill);

    const Widget other = halves.Panel(Surface::Well).Fill().AsColumn(16).Padding(24).Justified(Justify::Spread);
    other.Sentence("online.friend-hint", 30).Size(kFill, 160);
    const Widget input = other.Input("m_NameInput", "online.friend-id", InputField::Kind::Digits, kLongestId);
    // Submitting the field runs the same action as the button, even while the button is disabled,
    // so the action itself must check the ID. This second use is why invite is not moved like the
    // others.
    input.As<InputField>().onSubmit = invite.call;

    // The button and the waiting row lie in one stack of fixed height, so swapping them does not
    // change the window's size.
    const Widget foot = other.Stack().Size(kFill, theme::kButtonHeight);
    const Widget send = foot.Button(invite, Style::Main, "online.invite", "icons/mail").Width(kFill);
    const Widget sent = foot.Row(14).Fill().Shown(false);
    sent.Spinner(60);
    sent.Title("online.waiting-for-friend", 36);
    return {whole.Shown(false), ownId, input, send, sent};
}

InvitationWindow AddInvitationWindow(Widget screen, Action accept, Action decline) {
    const auto [whole, body] = Window(screen, "online.invitation", Style::Reward, {800, kAuto});
    const Widget picture = body.Stack().Size(200, 200);
    picture.Rays(420);
    picture.Icon("messages/friendly-match", 200).Pulse();
    const Widget name = body.Name(48).Tint(theme::kGold).Width(kFill);
    // The fee is put into the sentence once, when the window is built.
    body.Sentence("", 32).Says(Localize("online.invites-you", OnlineLobbyControl::kEntryFee)).Width(kFill);

    const Widget answers = body.Row(24);
    answers.Button(std::move(accept), Style::Go, "online.accept", "icons/check").Width(320);
    // This window is given no close action, so Escape is tied to the refusal instead.
    answers.Button(std::move(decline), Style::Danger, "common.not-now").Width(280).Shortcut(Key::Escape);
    return {whole.Shown(false), name};
}

}  // namespace pelmora
