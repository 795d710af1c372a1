/*
 * Tests how a settings file is laid over the built-in defaults, how a bad one is reported, and how
 * the build flags choose the store for rating and sharing. The first two write a small JSON file
 * and load it through one helper. The last reads back the links and shares that the device
 * recorded.
 */
#include <gmock/gmock.h>

#include "data/store_links.h"
#include "engine/core/data_file.h"
#include "engine/storage/files.h"
#include "support/saved_game_test.h"

namespace pelmora {
namespace {

class SettingsTest : public test::SavedGameTest {
protected:
    // Overwrites the same file at each call and lets the DataError of a bad one through to the
    // caller.
    Settings Overlay(std::string_view json) {
        ReplaceFile(m_Folder.Path() + "/mine.json", json);
        return Settings(m_Folder.Path() + "/mine.json");
    }
};

TEST_F(SettingsTest, AFileChangesOnlyTheFieldsItHas) {
    const Settings defaults;
    const Settings settings = Overlay(R"({"webRootUrl": "https://example.org/game", "database": {"port": 4000},
                                          "ads": {"videoZones": {"Tapsell_Powers": "mine"}}, "colour": 1})");
    // The address was given without its final slash; loading adds it.
    EXPECT_EQ(settings.webRootUrl, "https://example.org/game/");
    EXPECT_EQ(settings.database.port, 4000);
    EXPECT_EQ(settings.database.host, defaults.database.host);
    EXPECT_EQ(settings.ads.videoZones.at("Tapsell_Powers"), "mine");
    // The zones are merged by key: one is replaced and the others stay, so the size is unchanged.
    EXPECT_EQ(settings.ads.videoZones.size(), defaults.ads.videoZones.size());
    // An unknown field is logged and does not stop the loading.
    EXPECT_TRUE(m_Log.Has("\"colour\" is unknown"));
}

TEST_F(SettingsTest, ABadFileNamesItselfAndTheField) {
    // Ports end at 65535, so 70000 is out of range. Both addresses are well formed and fail on
    // their scheme. The last two have the wrong JSON type, one in a field and one at the top.
    const std::pair<const char*, std::string> cases[] = {{R"({"database": {"port": 70000}})", ".database.port"},
                                                         {R"({"gameServerUrl": "http://host/"})", ".gameServerUrl"},
                                                         {R"({"webRootUrl": "file:///etc/"})", ".webRootUrl"},
                                                         {R"({"mail": true})", ".mail"},
                                                         {"[]", "expected an object"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Overlay(bad.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("mine.json: " + bad.second)));
    }
}

TEST_F(SettingsTest, RatingAndSharingFollowTheBuildsStore) {
    DataStorage& data = Shared<DataStorage>();
    // The order matters, because the shares are checked by position below. With both flags set,
    // m_BazaarBuildType wins.
    for (const auto& [bazaar, myket] : {std::pair{true, true}, {false, true}, {false, false}}) {
        data.m_BazaarBuildType = bazaar;
        data.m_MyketBuildType = myket;
        store::OpenRatingPage();
        store::ShareGame();
    }
    using testing::FieldsAre;
    // Three builds leave two links: without a store no rating page opens, though sharing still
    // happens with an empty text.
    EXPECT_THAT(m_Device->m_OpenedLinks,
                testing::ElementsAre(FieldsAre("bazaar://details?id=com.Orvane.Bolvanta", "com.farsitel.bazaar"),
                                     FieldsAre("myket://comment?id=com.Orvane.Bolvanta", "")));
    EXPECT_EQ(m_Device->m_Shares.at(1).text, Shared<Settings>().myket.shareText);
    EXPECT_EQ(m_Device->m_Shares.at(2).text, "");
}

}  // namespace
}  // namespace pelmora
