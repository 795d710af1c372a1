#pragma once

#include "backend/web/web_script_client.h"

namespace pelmora {

/// Asks, when the menu loads, whether this is the current version of the game.
class CheckVersion final : public WebScriptClient {
public:
    static inline Handle<CheckVersion> m_Main;

    void DoCheckVersion();

    bool m_GotVersion = false;  ///< the request has ended, one way or the other
    bool m_CurrectVersion = false;
    bool m_Answered = false;  ///< false after a failure, which says nothing about the version

private:
    void OnCreate() override;
    Routine Co_CheckVersion();
};

}  // namespace pelmora
