/*
 * Turns error codes into messages and reads typed values from a result row. Values are kept as
 * optional text, with NULL as an empty optional, and a read by name finds its column through
 * IndexOf. Int builds on NonNullText, which builds on Text, each adding its own check.
 */
#include "engine/database/rows.h"

#include <errmsg.h>
#include <fmt/core.h>
#include <mysqld_error.h>

#include "engine/core/log.h"
#include "engine/core/parse.h"

namespace engine {

DatabaseError DatabaseError::Reported(unsigned code, std::string_view text) {
    const char* words = nullptr;
    switch (code) {
        case CR_CONNECTION_ERROR:
        case CR_CONN_HOST_ERROR:
        case CR_UNKNOWN_HOST: words = "the database cannot be reached"; break;
        case CR_SERVER_GONE_ERROR:
        case CR_SERVER_LOST:
        case CR_SERVER_LOST_EXTENDED:
        case CR_ERR_NET_READ:
        case CR_ERR_NET_WRITE:
        case ER_CONNECTION_KILLED:
        case ER_SERVER_SHUTDOWN: words = "the database closed the connection"; break;
        case ER_ACCESS_DENIED_ERROR:
        case ER_DBACCESS_DENIED_ERROR: words = "the database refused the game's account"; break;
        // A duplicate key ends up here; its code is kept, which is how IsDuplicateKey recognises
        // it.
        default: return DatabaseError(fmt::format("the database answered {}: {}", code, Excerpt(text)), code);
    }
    return DatabaseError(fmt::format("{} (error {})", words, code), code);
}

bool DatabaseError::IsDuplicateKey() const {
    return m_Code == ER_DUP_ENTRY;
}

bool DatabaseRow::IsNull(std::string_view column) const {
    return !m_Values[IndexOf(column)];
}

std::string DatabaseRow::Text(std::string_view column) const {
    return m_Values[IndexOf(column)].value_or("");
}

std::string DatabaseRow::NonNullText(std::string_view column) const {
    if (IsNull(column)) throw DatabaseError(fmt::format("column {} is NULL", column));
    return Text(column);
}

int DatabaseRow::Int(std::string_view column) const {
    const std::optional<int> value = ParseInt(NonNullText(column));
    // Both conditions are needed: 3000000000 in an integer column does not fit, and "42" in a text
    // column parses but is refused for its column's type.
    if (!value || !(*m_Columns)[IndexOf(column)].holdsIntegers) {
        throw DatabaseError(fmt::format("column {} does not hold a 32-bit integer", column));
    }
    return *value;
}

std::size_t DatabaseRow::IndexOf(std::string_view column) const {
    // Names must match exactly, case included. When two columns share a name, the first one is
    // read.
    for (std::size_t index = 0; index < m_Columns->size(); ++index) {
        if ((*m_Columns)[index].name == column) return index;
    }
    throw DatabaseError(fmt::format("there is no column {}", column));
}

}  // namespace engine
