#pragma once

#include <map>
#include <string>

#include "data/prelude.h"

namespace pelmora {

/// What differs from one build or installation to the next. A bad file is a DataError naming file and field.
struct Settings {
    struct Database {
        std::string host;
        int port = 0;
        std::string user, name, password;
    };
    struct Ads {
        std::string appKey;
        std::string interstitialZone, videoInterstitialZone, standardBannerZone, nativeBannerZone;
        std::map<std::string, std::string> videoZones;  ///< by the key of the rewarded-video placement
    };
    struct Store {
        bool enabled = false;  ///< this build is for that store
        std::string gamePage, ratingPage, makerPage;
        std::string ratingApplication;  ///< empty: the rating page is an ordinary link
        std::string shareText;
    };
    struct Mail {
        std::string host;
        int port = 0;
        std::string account, password, recipient;
        std::string trustedCertificates;  ///< a PEM file; empty: the system's
    };

    /// The defaults of assets/settings.json.
    Settings();
    /// The defaults, with every field that the file has laid over them.
    explicit Settings(const std::string& path);

    std::string gameServerUrl;
    std::string monitorUrl;
    std::string webRootUrl;  ///< always ends in "/"
    std::string webTestUrl;  ///< always ends in "/"
    Database database;
    Ads ads;
    Store bazaar, myket;
    std::string guestMailDomain;
    Mail mail;
    bool logEveryFrame = false;
    /// A developer's keys in an offline match: Y freezes the other side, O ends the period 2 : 0. A release build
    /// never has them, whatever the file says.
    bool debugKeys = false;
};

}  // namespace pelmora
