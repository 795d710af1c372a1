#pragma once

#include <array>

#include "backend/store/database_wait.h"
#include "data/data_storage.h"

namespace pelmora {

/// The profile: the player's name, picture and e-mail, and the upload of the whole progress.
class PlayerInfoUI final : public Component {
public:
    static constexpr int kEmail = 0, kPassword = 1;

    void UpdateInfo();
    /// Opens the e-mail panel with its inputs filled in.
    void OfferToRegister(std::string_view email, std::string_view password);

    void Btn_ShowRenamePanel();
    /// Closes the e-mail panel as well.
    void Btn_CloseRenamePanel();
    void Btn_CloseNamePanel();
    void Btn_ApplyName();
    void Btn_ShowChangeEmailPanel();
    void Btn_Register();
    void Btn_ShowIconPanel();
    void Btn_CloseIconPanel();
    void Btn_SelectIcon(int number);
    void Btn_CustomizeAvatar();
    void Btn_ShowLoginPanel();
    void BtnUploadData();
    void BtnStopDBConnection();
    void BtnBack();

    Handle<Image> m_PlayerImage;
    Handle<Label> m_PlayerName, m_PlayerLevel, m_PlayerEmail;
    Handle<Object> m_RenamePanel, ChangeEmailPanel, m_IconPanel, m_UploadButton;
    Handle<InputField> m_NameInput;
    std::array<Handle<InputField>, 2> m_SignupInput;
    Handle<DatabaseWait> m_WaitingPanel;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Co_Rename(std::string name);
    Routine Co_Register(std::string email, std::string password);
    Routine Co_FinishPicture();
    Routine Co_Upload();
    void HandleDataInserted();
    bool MessageOkClicked();
    bool MessageIconOkClicked();

    Contents& m_Contents = Shared<Contents>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
};

void BuildPlayerInfoUI(Object& root);

}  // namespace pelmora
