#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/database/rows.h"

namespace engine {

class DataNode;

struct DatabaseSettings {
    std::string host = "127.0.0.1";
    int port = 3306;
    std::string user;
    std::string name;
    std::string password;
    int connectSeconds = 5;
    int statementSeconds = 10;  ///< the longest the server may stay silent, or refuse to take more, in one statement

    /// Takes over the fields that the object has, under the names above.
    void Overlay(const DataNode& object);
};

/// The value of one placeholder, such as {"@email", email}.
struct SqlParameter {
    SqlParameter(std::string placeholder, std::string text) : name(std::move(placeholder)), value(std::move(text)) {}
    SqlParameter(std::string placeholder, int number) : name(std::move(placeholder)), value(number) {}

    std::string name;
    std::variant<int, std::string> value;
};
using SqlParameters = std::vector<SqlParameter>;

struct WriteResult {
    int matchedRows = 0;  ///< also those that already held the new values
    int insertedId = 0;
};

/// A blocking connection to MariaDB or MySQL, for one worker thread at a time; only Abort may be called from another.
/// A statement opens the connection when it is closed, and one that loses the server leaves it closed. Parameters
/// travel apart from the statement's text. Every failure is a DatabaseError.
class Connection {
public:
    explicit Connection(DatabaseSettings settings);
    ~Connection();

    void Open();
    void Close();
    bool IsOpen() const;
    /// Closes a connection that the server has dropped since its last use, so that the next statement opens a new one.
    void CloseIfDropped();

    /// Makes the call that is waiting, and every later one, fail at once. To go on, make a new Connection.
    void Abort();

    WriteResult Execute(std::string_view statement, const SqlParameters& parameters = {});
    std::vector<DatabaseRow> Query(std::string_view statement, const SqlParameters& parameters = {});
    /// The first column of the first row, which must be there, as by DatabaseRow::Int.
    int Scalar(std::string_view statement, const SqlParameters& parameters = {});

    /// Commits the statements that `work` runs, or none of them when it throws.
    void Transaction(const std::function<void()>& work);

private:
    struct Link;
    std::unique_ptr<Link> m_Link;
};

}  // namespace engine
