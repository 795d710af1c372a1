#pragma once

#include "data/gameplay_data.h"
#include "menus/prematch/power_choice_screen.h"

namespace pelmora {

/// The last screen before a match against the computer. Whoever opens it has set the modes, OpponentData and the
/// opponent's squad preview.
class OfflineMatchUI final : public PowerChoiceScreen {
public:
    void BtnStartMatch();
    bool StartMatch();
    void FoundOpponent() { ShowOpponent(); }
    void BtnExit();

private:
    void OnFirstFrame() override;
    void Proceed() override { StartMatch(); }

    GameplayData& m_GameplayData = Shared<GameplayData>();
};

void BuildOfflineMatchUI(Object& root);

}  // namespace pelmora
