/*
 * Fills the Settings from JSON through a tree of small readers, each bound to one field or group.
 * The asset's values are laid down first, and a file given by path is laid over them, so a field
 * that the second file omits keeps its earlier value. LayOver builds the tree anew for each file,
 * runs it, and then applies the rules that hold whatever the file says.
 */
#include "data/settings.h"

#include <functional>

#include "engine/core/data_file.h"

namespace pelmora {
namespace {

constexpr int kHighestPort = 65535;

using Reader = std::function<void(const DataNode&)>;

// Like the other readers, this one keeps a reference to its target, so it must not outlive the
// Settings object that it fills.
Reader Text(std::string& text) {
    return [&text](const DataNode& node) { text = node.Text(); };
}

Reader Flag(bool& flag) {
    return [&flag](const DataNode& node) { flag = node.Bool(); };
}

Reader Port(int& port) {
    return [&port](const DataNode& node) {
        port = node.Int();
        // Both 0 and 65536 fail. The check runs only for a port that the file names, so an omitted
        // one can stay at 0.
        if (port < 1 || port > kHighestPort) node.Fail(fmt::format("expected a port from 1 to {}", kHighestPort));
    };
}

/// An address of that scheme or of its secure form.
Reader Address(std::string& url, const std::string& scheme) {
    // The scheme is captured by copy because the reader runs later: a reference to the temporary
    // string made from "ws" would dangle by then.
    return [&url, scheme](const DataNode& node) {
        url = node.Text();
        const bool known = url.starts_with(scheme + "://") || url.starts_with(scheme + "s://");
        if (!known || url.ends_with("://")) node.Fail(fmt::format("expected an address like {}://host/", scheme));
    };
}

Reader Texts(std::map<std::string, std::string>& texts) {
    return [&texts](const DataNode& node) {
        // Entries are merged one at a time, so a zone from the earlier file stays unless this file
        // names it again.
        for (const auto& [name, text] : node.Fields()) texts[name] = text.Text();
    };
}

/// Reads the fields that are there and leaves the others as they are.
Reader Group(std::map<std::string, Reader> readers) {
    // The closure owns the map of readers. A group is itself a Reader, which is what lets groups
    // nest.
    return [readers = std::move(readers)](const DataNode& node) {
        // Walking the file's fields, not the readers, is what leaves an omitted setting alone. A
        // misspelt name is only logged, and the setting that was meant keeps its value.
        for (const auto& [name, value] : node.Fields()) {
            if (const auto reader = readers.find(name); reader != readers.end()) {
                reader->second(value);
            } else {
                Log("The setting \"{}\" is unknown and has no effect", name);
            }
        }
    };
}

Reader StoreGroup(Settings::Store& store) {
    return Group({{"enabled", Flag(store.enabled)},
                  {"gamePage", Text(store.gamePage)},
                  {"ratingPage", Text(store.ratingPage)},
                  {"makerPage", Text(store.makerPage)},
                  {"ratingApplication", Text(store.ratingApplication)},
                  {"shareText", Text(store.shareText)}});
}

void LayOver(Settings& settings, const DataNode& file) {
    const Reader read = Group({
        {"gameServerUrl", Address(settings.gameServerUrl, "ws")},
        {"monitorUrl", Address(settings.monitorUrl, "ws")},
        {"webRootUrl", Address(settings.webRootUrl, "http")},
        {"webTestUrl", Address(settings.webTestUrl, "http")},
        {"database", Group({{"host", Text(settings.database.host)},
                            {"port", Port(settings.database.port)},
                            {"user", Text(settings.database.user)},
                            {"name", Text(settings.database.name)},
                            {"password", Text(settings.database.password)}})},
        {"ads", Group({{"appKey", Text(settings.ads.appKey)},
                       {"interstitialZone", Text(settings.ads.interstitialZone)},
                       {"videoInterstitialZone", Text(settings.ads.videoInterstitialZone)},
                       {"standardBannerZone", Text(settings.ads.standardBannerZone)},
                       {"nativeBannerZone", Text(settings.ads.nativeBannerZone)},
                       {"videoZones", Texts(settings.ads.videoZones)}})},
        {"bazaar", StoreGroup(settings.bazaar)},
        {"myket", StoreGroup(settings.myket)},
        {"guestMailDomain", Text(settings.guestMailDomain)},
        {"mail", Group({{"host", Text(settings.mail.host)},
                        {"port", Port(settings.mail.port)},
                        {"account", Text(settings.mail.account)},
                        {"password", Text(settings.mail.password)},
                        {"recipient", Text(settings.mail.recipient)},
                        {"trustedCertificates", Text(settings.mail.trustedCertificates)}})},
        {"logEveryFrame", Flag(settings.logEveryFrame)},
        {"debugKeys", Flag(settings.debugKeys)},
    });
    read(file);
#ifdef NDEBUG
    if (settings.debugKeys) Log("The setting \"debugKeys\" has no effect in a release build");
    // This comes after the read, so that no file can switch the keys on in a build with NDEBUG.
    settings.debugKeys = false;
#endif
    for (std::string* root : {&settings.webRootUrl, &settings.webTestUrl}) {
        if (!root->ends_with('/')) *root += '/';
    }
}

}  // namespace

Settings::Settings() {
    LayOver(*this, DataNode::LoadAsset("settings.json"));
}

Settings::Settings(const std::string& path) : Settings() {
    // The delegated constructor has already applied the asset, so this file wins: port 1 there and
    // port 2 here gives 2.
    LayOver(*this, DataNode::Load(path));
}

}  // namespace pelmora
