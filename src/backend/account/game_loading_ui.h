#pragma once

#include "data/data_storage.h"
#include "engine/scene/task.h"

namespace pelmora {

/// Starts the account step from the loading screen. Nothing waits for it: it goes on behind the menu, and its only
/// trace is GameplayData::m_CheckCompleteDataTransfer.
class GameLoadingUI final : public Component {
public:
    void GameInitialize();
    bool RetryNoNet();

private:
    void OnFirstFrame() override;
    void HandleDataInserted() {}
    void HandleUploadData() {}

    static void CheckAndroidID();
    static Task<> Async_HandleCheckAndroidID();
    static Task<> Async_HandleLogin();
    static Task<> Async_HandleSignupGuestUser();
    static Task<> Async_UploadData();

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
};

}  // namespace pelmora
