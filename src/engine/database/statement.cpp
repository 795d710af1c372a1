#include "engine/database/statement.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <mysql.h>

namespace engine {
namespace {

struct PositionalStatement {
    std::string text;
    std::vector<MYSQL_BIND> values;
};

MYSQL_BIND Bind(const SqlParameters& parameters, std::string_view name) {
    const auto parameter = std::ranges::find(parameters, name, &SqlParameter::name);
    if (parameter == parameters.end()) throw DatabaseError(fmt::format("no value was given for {}", name));

    // The client only reads through these pointers.
    MYSQL_BIND bind{};
    if (const auto* text = std::get_if<std::string>(&parameter->value)) {
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = const_cast<char*>(text->data());
        bind.buffer_length = text->size();
    } else {
        bind.buffer_type = MYSQL_TYPE_LONG;
        bind.buffer = const_cast<int*>(&std::get<int>(parameter->value));
    }
    return bind;
}

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// The protocol knows only "?", so each @name outside a quoted text becomes one.
PositionalStatement ToPositional(std::string_view text, const SqlParameters& parameters) {
    PositionalStatement result;
    bool quoted = false;
    for (auto at = text.begin(); at != text.end();) {
        if (*at == '@' && !quoted) {
            const auto end = std::find_if_not(at + 1, text.end(), IsNameCharacter);
            result.values.push_back(Bind(parameters, {at, end}));
            result.text += '?';
            at = end;
        } else {
            if (*at == '\'') quoted = !quoted;
            result.text += *at++;
        }
    }
    return result;
}

bool IsInteger(enum_field_types type) {
    return type == MYSQL_TYPE_TINY || type == MYSQL_TYPE_SHORT || type == MYSQL_TYPE_INT24 || type == MYSQL_TYPE_LONG ||
           type == MYSQL_TYPE_LONGLONG;
}

}  // namespace

Statement::Statement(MYSQL& client, std::string_view text, const SqlParameters& parameters)
    : m_Handle(mysql_stmt_init(&client), [](MYSQL_STMT* handle) { mysql_stmt_close(handle); }) {
    if (!m_Handle) throw std::bad_alloc();
    PositionalStatement statement = ToPositional(text, parameters);
    Check(mysql_stmt_prepare(m_Handle.get(), statement.text.data(), statement.text.size()) == 0);
    if (mysql_stmt_param_count(m_Handle.get()) != statement.values.size()) {
        throw DatabaseError("placeholders must be written as @name");
    }
    if (!statement.values.empty()) Check(mysql_stmt_bind_param(m_Handle.get(), statement.values.data()) == 0);
    Check(mysql_stmt_execute(m_Handle.get()) == 0);
    if (mysql_stmt_field_count(m_Handle.get()) > 0) Check(mysql_stmt_store_result(m_Handle.get()) == 0);
}

WriteResult Statement::Written() const {
    return {static_cast<int>(mysql_stmt_affected_rows(m_Handle.get())),
            static_cast<int>(mysql_stmt_insert_id(m_Handle.get()))};
}

std::vector<DatabaseRow> Statement::Rows() {
    const DatabaseRow::Columns columns = ReadColumns();

    // Fetching into no buffer tells each value's length; the value itself is fetched once there is room for it.
    std::vector<MYSQL_BIND> probes(columns->size());
    for (MYSQL_BIND& probe : probes) {
        probe.buffer_type = MYSQL_TYPE_STRING;
        probe.length = &probe.length_value;
        probe.is_null = &probe.is_null_value;
    }
    Check(mysql_stmt_bind_result(m_Handle.get(), probes.data()) == 0);

    std::vector<DatabaseRow> rows;
    for (int status; (status = mysql_stmt_fetch(m_Handle.get())) != MYSQL_NO_DATA;) {
        Check(status == 0 || status == MYSQL_DATA_TRUNCATED);
        DatabaseRow::Values values(probes.size());
        for (unsigned column = 0; column < probes.size(); ++column) {
            if (probes[column].is_null_value) continue;
            std::string& text = values[column].emplace(probes[column].length_value, '\0');
            MYSQL_BIND target{};
            target.buffer_type = MYSQL_TYPE_STRING;
            target.buffer = text.data();
            target.buffer_length = text.size() + 1;
            Check(mysql_stmt_fetch_column(m_Handle.get(), &target, column, 0) == 0);
        }
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

DatabaseRow::Columns Statement::ReadColumns() const {
    const std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> description(
        mysql_stmt_result_metadata(m_Handle.get()), mysql_free_result);
    if (!description) throw DatabaseError("the statement gives no rows");
    auto columns = std::make_shared<std::vector<DatabaseColumn>>();
    while (const MYSQL_FIELD* field = mysql_fetch_field(description.get())) {
        columns->push_back({field->name, IsInteger(field->type)});
    }
    return columns;
}

void Statement::Check(bool succeeded) const {
    if (!succeeded) throw DatabaseError::Reported(mysql_stmt_errno(m_Handle.get()), mysql_stmt_error(m_Handle.get()));
}

}  // namespace engine
