#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/ui_data.h"

namespace pelmora {

class SquadCustomize;
class UIMessage_A;
class UIMessage_B;
class UIMessage_C;

/// A scene's screen manager: opens screens, dialogs and pop-ups by template name and gives each its drawing order.
class UISystem final : public Component {
public:
    static inline Handle<UISystem> m_Main;

    UIData& m_UIData = Shared<UIData>();
    /// Everything that is open, in the order it was opened.
    std::vector<Handle<Object>> m_UIStack;
    Handle<Object> m_LastUI;
    int m_LayerOrder = 1, m_MessageLayerOrder = kFirstMessageOrder;
    /// Opened when the scene starts.
    std::string m_InitUI;
    /// The menu's previews of the player's side and the opponent's.
    std::array<Handle<SquadCustomize>, 2> m_SquadSettings;
    Vec2 m_GeneralCanvasSize{1600, 900};

    explicit UISystem(std::string initUI = {}) : m_InitUI(std::move(initUI)) {}

    /// Null, with a log line, when there is no such template.
    static Object* ShowUI(std::string_view uiName);
    /// Opens a screen in place of every open screen and dialog. Reward pop-ups stay.
    static Object* ShowOnly(std::string_view uiName);
    static const Template* FindUIByName(std::string_view uiName);
    static Object* FindOpenUIByName(std::string_view uiName);
    static void RemoveUI(std::string_view uiName);
    static void RemoveUI(Object& screen);
    /// Draws an open screen over every other screen, as if it had been opened last.
    static void BringToFront(Object& screen);

    static UIMessage_A* ShowMessage(std::string_view msgName, int msgType, std::string_view msgText, Picture msgIcon);
    static UIMessage_B* ShowMessage_B(std::string_view msgName, int msgType, std::string_view msgText, Picture msgIcon);
    static UIMessage_C* ShowMessage_C(std::string_view msgName, int msgType, std::string_view msgText, Picture msgIcon);

    static Image* FindImage(const Object& parent, std::string_view targetName) {
        return parent.Find<Image>(targetName);
    }
    static Label* FindText(const Object& parent, std::string_view targetName) { return parent.Find<Label>(targetName); }

    static void ShowReward(std::string_view rewardType, int count1, int count2, std::string_view title, Picture sprite);
    static void ShowCoinReward(int count);
    static void ShowGemReward(int count);
    static void ShowCoinGemReward(int coincount, int gemcount);
    static void ShowUpgradeReward(Picture img, std::string_view title);

    static void TestRemove() { RemoveUI("RateGameUI"); }

    /// Of the veils on show, only the topmost is seen with what it holds, so a dialog over another hides it.
    static void AddVeil(Element& veil);

private:
    static constexpr int kFirstMessageOrder = 100, kPopUpOrder = 150;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Object* Open(std::string_view name);
    void RenumberScreens();
    template <class Dialog>
    static Dialog* OpenDialog(std::string_view name, int type, std::string_view text, Picture icon);
    static Object& OpenPopUp(std::string_view name);
    static void ShowAmount(std::string_view name, int amount);
    void ShowTopmostVeil();

    std::vector<Handle<Element>> m_Veils;
};

}  // namespace pelmora
