#pragma once

#include <array>

#include "data/contents.h"
#include "data/gameplay_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

class InGameItemButton;

/// Lies beside the HUD of an online match: the two players' names, and phrases and emojis that pop up by them. A pick
/// is seen on this phone only, since no frame carries it.
class MultiGameUI final : public Component {
public:
    static constexpr const char* kName = "MultiGameUI";
    static constexpr int kItemCount = 7;
    /// The values of m_StateNum.
    static constexpr int kNothingSelected = 0, kRemoving = 2;

    static inline Handle<MultiGameUI> Current;

    /// Everything but the leave panel; it comes and goes with the HUD.
    Handle<Object> m_Body;
    // By side. A bubble has a child label "text-msg".
    std::array<Handle<Label>, 2> m_PlayerNameTexts;
    std::array<Handle<Image>, 2> m_PlayerIconImages, m_MessageEmojiImages;
    std::array<Handle<Object>, 2> m_MessageBobles;

    Handle<Object> m_MessagePanel, m_ExitMessage;
    std::vector<Handle<Label>> m_MessageTexts;
    std::vector<Handle<Image>> m_EmojiImages;

    // What is left of an item bar; none of it is ever shown.
    std::array<Handle<InGameItemButton>, kItemCount> m_ItemButtons;
    std::array<Handle<Image>, power::kCount> Image_PowerImages;
    Handle<Object> m_SelectedBack;
    int m_StateNum = kNothingSelected;

    void ShowMessage(bool mine, int num);
    void ShowEmoji(bool mine, int num);

    void Btn_OpenMessagePanel() { m_MessagePanel->SetActive(true); }
    void Btn_CloseMessage();
    void Btn_SelectMessage(int num);
    void Btn_SelectEmoji(int num);

    void Btn_ShowExitPanel() { m_ExitMessage->SetActive(true); }
    /// Yes stays, and no leaves: a loss, but unlike the HUD's forfeit it costs nothing.
    void Btn_ExitGameYes();
    void Btn_ExitGameNo();

    void Btn_RemoveObject();
    void Btn_SelectItem(int /*num*/) {}
    void Btn_UsePower(int /*num*/) {}
    void StartCoolDown(int /*num*/) {}
    void UpdateEquipmentBar() {}

private:
    void OnCreate() override { Current = this; }
    void OnFirstFrame() override;
    void OnLateFrame() override;

    int SideOf(bool mine) const { return mine ? m_GameplayData.m_MyTeam : 1 - m_GameplayData.m_MyTeam; }
    const std::string& Phrase(int num) const;
    Routine Co_PopUp(Handle<Object> bubble);

    GameplayData& m_GameplayData = Shared<GameplayData>();
    Contents& m_Contents = Shared<Contents>();
};

void BuildMultiGameUI(Object& root);

}  // namespace pelmora
