#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/gameplay_data.h"
#include "engine/scene/object.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// The training match's coach: shows each hint when the play reaches the point that it explains.
class Tutorial_A final : public Component {
public:
    enum Hint { kMove, kPass, kShoot, kTackle, kDone, kHintCount };

    std::array<Handle<Object>, kHintCount> m_Tutorials;

    /// Ends the training.
    void BtnOk();

private:
    void OnFirstFrame() override;
    Routine Co_Coach();
    void ShowOnly(const Handle<Object>& hint) const;

    GameplayData& m_GameplayData = Shared<GameplayData>();
};

/// Shows the pictures "img-tut-1" and "img-tut-2" of its screen, one after the other.
class Tutorial_B final : public Component {
    void OnFirstFrame() override;
};

/// Shows the picture "img-tut-1" of its screen to a player who lingers there.
class Tutorial_C : public Component {
    void OnFirstFrame() override;
};

class Tutorial_D final : public Tutorial_C {};

void BuildTutorialUI(Object& root);

/// A coach's card, hidden until a hint script shows it by `name`. The caller places it.
Widget AddHintPicture(Widget screen, std::string name, std::string_view textId);

}  // namespace pelmora
