#pragma once

#include <vector>

#include "data/contents.h"
#include "data/player_data.h"
#include "engine/render/sprite_renderer.h"
#include "ui/widgets/item_list_button.h"
#include "ui/widgets/ui_tab_control.h"

namespace pelmora {

/// The avatar editor: every part of every layer, a page to a layer, and a preview of the choice.
class PlayerAvatarUI final : public Component {
public:
    /// Its tabs, one to a layer, are the parents of the part buttons.
    Handle<UITabControl> m_ListPanel;
    Handle<Object> m_WaitingPanel;
    Handle<Image> m_Preview;
    /// Laid over the preview, since capturing a picture for every choice would stall the frame.
    std::array<Handle<SpriteRenderer>, kAvatarLayers> m_PreviewParts;
    std::vector<Handle<ItemListButton>> m_Buttons;

    bool SelectPart(int layer, int part);
    void Btn_SaveImage();
    void BtnBack();
    bool MessageAvatarOkClicked();
    bool MessageOkClicked();
    void HandleDataInserted();

private:
    void OnFirstFrame() override;

    void AddButton(int layer, int part);
    void WearChoice() const;
    void ShowChoice();
    Routine Co_SaveImage();
    Routine Co_Upload();

    bool m_IsSaving = false;
    Contents& m_Contents = Shared<Contents>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
};

void BuildPlayerAvatarUI(Object& root);
/// The first of UIData::m_UIElementsPrefabs.
void BuildAvatarPartCard(Object& root);

}  // namespace pelmora
