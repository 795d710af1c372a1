#pragma once

#include <array>

#include "backend/store/database_wait.h"
#include "data/player_data.h"

namespace pelmora {

/// Logs in to an existing account, whose state then replaces the phone's.
class PlayerAccountUI final : public Component {
public:
    static constexpr int kLoginEmail = 0, kLoginPassword = 1;
    static constexpr int kSignupPassword = 0, kSignupEmail = 1;

    static inline Handle<PlayerAccountUI> m_Current;

    void BtnOpenLogin();
    void BtnOpenSignup();
    void BtnLogin();
    /// Accounts get their e-mail on the profile screen, so a valid form is handed on to it.
    void ConfirmSignupBtn();
    void BtnForgetPassword();
    void BtnStopDBConnection();
    void BtnBack();

    Handle<Object> m_LoginPanel, m_SignupPanel;
    std::array<Handle<InputField>, 2> m_LoginInputs, m_SignupInput;
    Handle<DatabaseWait> m_WaitingPanel;

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;

    Routine Async_HandleLogin();
    void HandleDataInserted();
    bool MessageOkClicked();

    PlayerData& m_PlayerData = Shared<PlayerData>();
};

void BuildPlayerAccountUI(Object& root);

}  // namespace pelmora
