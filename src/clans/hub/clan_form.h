#pragma once

#include <string>
#include <vector>

#include "clans/hub/rozede_main_ui.h"

namespace pelmora {

/// What the create and edit panels share: a name, a minimum level and the share button.
class ClanForm : public Component {
public:
    int LevelLimitNum = 0;
    int LevelCounter = 0;
    /// The choices of minimum level: the words for none, then numbers.
    std::vector<std::string> LevelText;
    Handle<Label> m_GroupLevelLimitTxt;
    Handle<InputField> m_NameInput;
    /// The clan's emblem, which follows from its id.
    Handle<Image> m_Banner;

    void BtnNextLevelLimit() { ChooseLevel(LevelCounter + 1); }
    void BtnPreviousLevelLimit() { ChooseLevel(LevelCounter - 1); }
    void BtnShareGame();
    void BtnBack() { RozedeMainUI::ClosePanel(); }

protected:
    /// Whether the form can be sent; if not, the player is told why.
    bool Check() const;

    /// Runs `write` unless the name belongs to a clan already, or comes to just before the write. Then the player is
    /// told so, and the answer is false.
    static Task<bool> ClaimName(std::string name, std::function<Task<>()> write);

private:
    void OnCreate() override { ChooseLevel(0); }
    void ChooseLevel(int choice);
};

}  // namespace pelmora
