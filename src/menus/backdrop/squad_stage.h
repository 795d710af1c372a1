#pragma once

#include "menus/backdrop/squad_customize.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// Room on a screen for a squad preview: `SquadStage(body, SquadCustomize::kOwn)`. It fills its parent unless it is
/// given a size. While it is shown the squad glides there, stands on its lower edge as large as fits (3 wide to 2
/// high), faces the middle of the screen and is drawn in the stage's turn, so over a page's dimming. The newest stage
/// wins. Without one the player's squad stays where it was, behind the screens, and the opponent's is not seen.
Widget SquadStage(Widget parent, int side);

/// Moves the preview on its object to the stage that asks for it.
class SquadPlacement final : public Component {
public:
    explicit SquadPlacement(bool shownWithoutStage) : m_ShownWithoutStage(shownWithoutStage) {}

    void CallTo(Element& stage) { m_Stage = stage; }
    bool IsOn(const Element& stage) const { return m_Stage == &stage; }
    bool IsSeen() const { return m_Seen; }

private:
    void OnCreate() override { Owner().hiddenFromCamera = true; }
    void OnAnimate() override;
    /// The squad's idle play stops where what it is drawn on is covered.
    void HoldStillWhereCovered(const Object& shownOn);

    Handle<Element> m_Stage;
    bool m_ShownWithoutStage;
    /// Seen in the last frame, so that it has somewhere to glide from.
    bool m_Seen = false;
};

}  // namespace pelmora
