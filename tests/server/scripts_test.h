#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "support/local_services.h"

namespace pelmora::server {

class ScriptsTest : public testing::Test {
protected:
    /// A clean end is where the sanitizers report on the server.
    void TearDown() override { m_Services.Server().Stop(); }

    /// The reply's text, or "error" and the status.
    std::string Post(const std::string& script, const engine::FormFields& fields = {}) {
        const engine::HttpReply reply = engine::BlockingPostForm(m_Services.WebRootUrl() + script, fields);
        return reply.Succeeded() ? reply.body : fmt::format("error {}{}", reply.status, reply.body);
    }

    engine::Connection& Sql() { return m_Services.Sql(); }

    /// Returns the user id. The e-mail is the name followed by "@x".
    std::string AddPlayer(const std::string& name, int level = 0, int wins = 0) {
        const engine::WriteResult written = Sql().Execute(
            "INSERT INTO base (m_Name, m_Email, m_PlayerLevel, m_WinCount) VALUES (@name, @email, @level, @wins)",
            {{"@name", name}, {"@email", name + "@x"}, {"@level", level}, {"@wins", wins}});
        return std::to_string(written.insertedId);
    }

    test::LocalServices m_Services;
};

}  // namespace pelmora::server
