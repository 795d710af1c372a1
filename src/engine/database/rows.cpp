#include "engine/database/rows.h"

#include <fmt/core.h>
#include <mysqld_error.h>

#include "engine/core/parse.h"

namespace engine {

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
    if (!value || !(*m_Columns)[IndexOf(column)].holdsIntegers) {
        throw DatabaseError(fmt::format("column {} does not hold a 32-bit integer", column));
    }
    return *value;
}

std::size_t DatabaseRow::IndexOf(std::string_view column) const {
    for (std::size_t index = 0; index < m_Columns->size(); ++index) {
        if ((*m_Columns)[index].name == column) return index;
    }
    throw DatabaseError(fmt::format("there is no column {}", column));
}

}  // namespace engine
