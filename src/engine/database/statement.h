#pragma once

#include "engine/database/connection.h"

struct st_mysql;
struct st_mysql_stmt;

namespace engine {

/// One prepared statement, which has run once it is constructed. Connection's helper.
class Statement {
public:
    Statement(st_mysql& client, std::string_view text, const SqlParameters& parameters);

    WriteResult Written() const;
    std::vector<DatabaseRow> Rows();

private:
    void Check(bool succeeded) const;
    DatabaseRow::Columns ReadColumns() const;

    std::unique_ptr<st_mysql_stmt, void (*)(st_mysql_stmt*)> m_Handle;
};

}  // namespace engine
