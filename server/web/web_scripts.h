#pragma once

#include "server_settings.h"
#include "transport/endpoints.h"
#include "web/database_pool.h"

namespace pelmora::server {

/// Finds the script of a path and runs it, away from the caller's thread if it needs the database.
class WebScripts final : public WebEndpoint {
public:
    explicit WebScripts(const ServerSettings& settings);

    void Answer(std::string_view path, std::string_view form, Respond respond) override;

private:
    const ServerSettings& m_Settings;
    DatabasePool m_Pool;
};

}  // namespace pelmora::server
