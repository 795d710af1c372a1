#pragma once

#include "data/gameplay_data.h"
#include "engine/scene/component.h"

namespace pelmora {

class PauseUI final : public Component {
public:
    void BtnContinue();
    /// Costs the leaving fee, except in the tutorial.
    void BtnExit();
    void BtnRetry();
    static void LoadMainMenuScene();

private:
    /// False when an earlier tap has already given the match up.
    bool GiveMatchUp();

    GameplayData& m_GameplayData = Shared<GameplayData>();
    bool m_Leaving = false;
};

void BuildPauseUI(Object& root);

}  // namespace pelmora
