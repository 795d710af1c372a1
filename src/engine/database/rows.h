#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A connection, a statement or a column that failed.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, unsigned code = 0) : runtime_error(message), m_Code(code) {}

    /// What the client library or the server reported: in the game's words where the code is one of the usual ways to
    /// lose the database, and otherwise its own text, cut short.
    static DatabaseError Reported(unsigned code, std::string_view text);

    /// The statement would have put one value into a unique column twice.
    bool IsDuplicateKey() const;

private:
    unsigned m_Code;
};

struct DatabaseColumn {
    std::string name;
    bool holdsIntegers = false;
};

/// One row of a result, independent of its connection. A column that is missing or of the wrong kind throws a
/// DatabaseError.
class DatabaseRow {
public:
    using Columns = std::shared_ptr<const std::vector<DatabaseColumn>>;
    using Values = std::vector<std::optional<std::string>>;

    DatabaseRow(Columns columns, Values values) : m_Columns(std::move(columns)), m_Values(std::move(values)) {}

    bool IsNull(std::string_view column) const;
    /// Any column as text; NULL reads as the empty text.
    std::string Text(std::string_view column) const;
    std::string NonNullText(std::string_view column) const;
    /// An integer column whose value is not NULL and fits 32 bits.
    int Int(std::string_view column) const;

    const std::string& FirstColumn() const { return m_Columns->front().name; }

private:
    std::size_t IndexOf(std::string_view column) const;

    Columns m_Columns;
    Values m_Values;
};

}  // namespace engine
