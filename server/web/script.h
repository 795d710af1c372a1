#pragma once

#include "engine/database/connection.h"
#include "web/form.h"

namespace pelmora::server {

using engine::Connection;
using engine::DatabaseRow;

/// Returns the reply's text, or throws a Refusal or a DatabaseError.
using Script = std::string (*)(Connection& database, const Form& form);

/// The one row that a request names; it is refused when there is none.
inline DatabaseRow Found(std::vector<DatabaseRow> rows, const std::string& what) {
    if (rows.empty()) throw Refusal(Status::NotFound, "there is no such " + what);
    return std::move(rows.front());
}

}  // namespace pelmora::server
