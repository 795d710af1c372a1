#pragma once

#include "backend/web/web_script_client.h"

namespace pelmora {

/// The client of a ranking. One request runs at a time; a failed one changes no result.
class RankClient : public WebScriptClient {
public:
    bool m_GettingData = false;
    bool m_CompleteData = false;  ///< the request has ended, one way or the other

protected:
    void Ask(Routine request) {
        m_CompleteData = false;
        if (!m_GettingData) Run(Co_Ask(std::move(request)));
    }

private:
    Routine Co_Ask(Routine request) {
        m_GettingData = true;
        co_await request;
        m_CompleteData = true;
        m_GettingData = false;
    }
};

}  // namespace pelmora
