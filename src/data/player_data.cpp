/*
 * Saves and loads the player's identity through one list of keys, which runs with a FieldWriter or
 * a FieldReader. The password stays out of that list and goes through Credentials instead. Members
 * that the list does not name, such as the pictures, are left untouched by a load.
 */
#include "data/player_data.h"

#include "data/contents.h"
#include "data/saved_fields.h"
#include "engine/storage/credentials.h"

namespace pelmora {
namespace {

constexpr const char* kPasswordName = "m_PlayerPassword";

template <class Fields>
void ListFields(Fields fields, PlayerData& data) {
    const Contents& contents = Shared<Contents>();
    fields.Field("m_AndroidID", data.m_AndroidID);
    // Repeats the member's default, because a load overwrites the member even when nothing is
    // stored.
    fields.Field("m_PlayerName", data.m_PlayerName, "Player");
    fields.Field("m_PlayerEmail", data.m_PlayerEmail);
    fields.Field("m_UserID", data.m_UserID);
    fields.Field("m_DownloadPending", data.m_DownloadPending);
    fields.Field("m_UnconfirmedEmail", data.m_UnconfirmedEmail);
    fields.Field("m_PlayerLevel", data.m_PlayerLevel);
    fields.Checked("m_PlayerImageNum", data.m_PlayerImageNum,
                   [&](int number) { return contents.IsPictureNumber(number); });
    for (int layer = 0; layer < kAvatarLayers; ++layer) {
        // The key has no underscore, so layer 0 is "m_PlayerAvatarParts0". A number outside that
        // layer's own list loads as 0.
        fields.Index(EntryKey("m_PlayerAvatarParts", layer), data.m_PlayerAvatarParts[layer],
                     contents.m_AvatarPartList[layer].m_Parts);
    }
}

}  // namespace

void PlayerData::SaveData() {
    ListFields(FieldWriter(), *this);
    Shared<Credentials>().Set(kPasswordName, m_PlayerPassword);
    Shared<Preferences>().Commit();
}

void PlayerData::LoadData() {
    ListFields(FieldReader(), *this);
    m_PlayerPassword = Shared<Credentials>().Get(kPasswordName);
}

}  // namespace pelmora
