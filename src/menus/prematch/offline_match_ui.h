#pragma once

#include <array>

#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "menus/prematch/power_choice_screen.h"

namespace pelmora {

/// The last screen before a match against the computer. Whoever opens it has set the modes, OpponentData and the
/// opponent's squad preview.
class OfflineMatchUI final : public PowerChoiceScreen {
public:
    /// The player's, then the opponent's. A side's `m_PlayerSquads` holds all that is seen of it.
    std::array<Handle<Image>, 2> m_PlayerLogos;
    std::array<Handle<Label>, 2> m_PlayerNames;
    std::array<Handle<Object>, 2> m_PlayerSquads;

    void BtnStartMatch();
    bool StartMatch();
    void FoundOpponent();
    void BtnExit();

private:
    void OnFirstFrame() override;
    void Proceed() override { StartMatch(); }
    void ShowSide(int side, std::string_view name, Picture logo);

    PlayerData& m_PlayerData = Shared<PlayerData>();
    GameplayData& m_GameplayData = Shared<GameplayData>();
    OpponentData& m_OpponentData = Shared<OpponentData>();
};

void BuildOfflineMatchUI(Object& root);

}  // namespace pelmora
