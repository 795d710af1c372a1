#pragma once

#include "data/prelude.h"
#include "engine/database/connection.h"

// The two rows of an account, to and from the phone's records.
namespace pelmora {

/// A statement with its values, as they were when it was made.
struct RowUpload {
    std::string statement;
    SqlParameters parameters;
};

/// Gives the account @userId a progress row, unless it has one.
inline constexpr const char* kEnsureProgressRow =
    "INSERT INTO playerdata (m_ID) VALUES (@userId) ON DUPLICATE KEY UPDATE m_ID = m_ID";

RowUpload AccountRowUpload(const std::string& email);
RowUpload ProgressRowUpload(int userId);

// Each applies the whole row, or throws a std::runtime_error and changes nothing when the row cannot be read at all. A
// value that this game does not know reads as its default, with a log line. Neither saves.
void ApplyAccountRow(const DatabaseRow& row);
void ApplyProgressRow(const DatabaseRow& row);

}  // namespace pelmora
