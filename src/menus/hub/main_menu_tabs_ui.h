#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/prelude.h"
#include "engine/canvas/image.h"

namespace pelmora {

/// In the hub's place, a bar of up to six tabs that each open a screen behind it. It closes when that screen closes
/// itself.
class MainMenuTabsUI final : public Component {
public:
    static constexpr int kShopTab = 3;

    static inline Handle<MainMenuTabsUI> m_Main;

    std::vector<Handle<Image>> m_TabButtons;
    std::vector<std::string> m_TabUIs;
    /// At rest, and chosen.
    std::array<Picture, 2> m_TebBtnSprites;
    int m_CurrentTab = 0;
    Handle<Object> m_CurrentTabObject;

    void SelectTab(int num);

private:
    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// A tab's page that does nothing of its own.
class OnlineGamesUI final : public Component {};

void BuildMainMenuTabsUI(Object& root);
void BuildOnlineGamesUI(Object& root);

}  // namespace pelmora
