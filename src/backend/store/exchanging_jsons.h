#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/store/json_columns.h"
#include "data/data_storage.h"
#include "engine/scene/component.h"

namespace pelmora {

/// Any of the catalogue's item lists.
struct CatalogueItems : std::vector<ScriptableObjBase*> {
    template <class Item>
    CatalogueItems(std::vector<Item>& items) {
        for (Item& item : items) push_back(&item);
    }
};

/// A downloaded value that this game does not know reads as the fallback, with a log line, so that an account written
/// by another version still comes to the phone.
int KnownOr(std::string_view what, int value, bool known, int fallback);

/// Turns the local state into the texts of the JSON columns, and downloaded texts back. Every scene has one.
class ExchangingJsons final : public Component {
public:
    static inline Handle<ExchangingJsons> m_Current;

    /// Rebuilds the texts below; call it before anything sends them.
    void UpdateJsons();
    static std::string CreateUnlocksJson(const CatalogueItems& items);
    static std::string CreateUpgradesJson(const CatalogueItems& items);

    // The readers save nothing. A text that is malformed is a DataError and changes nothing. A value that this game
    // does not know, such as an item beyond the catalogue, reads as its default with a log line, and a text that is
    // shorter than its target changes only the first entries.
    void UpdatePlayersUnlocks(std::string_view text);
    void UpdateItemsUnlocks(const CatalogueItems& items, std::string_view text);
    void UpdateItemsUpgrades(const CatalogueItems& items, std::string_view text);
    void InsertSoccerPlayerNums(std::string_view text);
    void UpdateAchievements(std::string_view text);
    void InsertAchievements(const DataBase_PlayerAchievementData& record);
    void InsertAvatarParts(const DataBase_PlayerAvatarParts& record);
    /// The balls' flags.
    void InsertUnlockedItems(const DataBase_PlayerSoccerData& record);

    /// Takes over an avatar and the balls' flags, and renews the player's picture. Only in the menu scene.
    void UpdatingGameData(std::string_view soccerData, std::string_view avatarParts, std::string_view achievements);
    void SetPlayerAvatar();

    /// Logs whether the text names every member of an unlock-flags record.
    static void CompareDatabaseJsons(std::string text);
    /// Only keeps the password on the phone.
    void SendPasswordToEmail(std::string password);
    void UpdateSoccerPlayerNums() {}
    void UpdateOpponentData(std::string_view /*soccerData*/, std::string_view /*avatarParts*/) {}
    void UpdateOpponentAvatar() {}

    std::string m_PlayerDataSoccerJson;
    std::string m_PlayerAvatarPartsJson;
    std::string m_SoccerPlayerNumJson;
    std::string m_PlayerAchievementsJson;

private:
    void OnCreate() override { m_Current = this; }
    void OnFirstFrame() override;

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
    Contents& m_Contents = Shared<Contents>();
};

}  // namespace pelmora
