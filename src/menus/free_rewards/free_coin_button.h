#pragma once

#include "ui/animation/loops.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// Offers the free coins, pays them while its screen is open, and counts down to the next ones.
class FreeCoinButton final : public Component {
public:
    Handle<Button> m_Button;
    Handle<Image> m_Video, m_TimeBar;
    Handle<Object> m_Flash;
    Handle<Label> m_Time;
    Handle<UiAnim_Loop_ScaleA> m_Pulse;
    /// For a screen that has something to put away before the offer opens.
    Callback<> onPress;

    void Btn_FreeCoin();
    bool WatchCoinReward();
    void HandleGetFreeCoin();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The whole of it, ready to work: a round button with its title, in a box of 150 by 150.
Widget AddFreeCoinButton(Widget parent);

/// A round button with a heading across its foot, in the free-coin button's size; returns its picture, and Parent() is
/// the button.
Widget MedallionButton(Widget parent, Action action, Style style, std::string_view icon, std::string_view textId);

}  // namespace pelmora
