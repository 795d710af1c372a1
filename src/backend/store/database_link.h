#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/prelude.h"
#include "engine/database/connection.h"
#include "engine/scene/worker.h"

namespace pelmora {

/// A store's way to the game's database. Jobs run off the main thread, one at a time and in the order given, each on a
/// connection that is opened for it and closed after it. A store keeps its link in Shared(), so that the order holds
/// across scenes. Name a task before a co_await; g++ 12 miscompiles a braced list inside one.
class DatabaseLink {
public:
    DatabaseLink();
    /// Does not wait for the database.
    ~DatabaseLink();

    /// `job(Connection&)` takes copies and touches no game state.
    template <class Job>
    auto Run(Job job) {
        return m_Worker.Run([connection = m_Connection, job = std::move(job)] {
            const Closer closer{*connection};
            return job(*connection);
        });
    }

    Task<std::vector<DatabaseRow>> Query(std::string statement, SqlParameters parameters = {});
    /// A write that must find its row.
    Task<WriteResult> Write(std::string statement, SqlParameters parameters);

    /// Fails the running job and those behind it at once. Later jobs are not affected.
    void Abort();

private:
    struct Closer {
        Connection& connection;
        ~Closer() { connection.Close(); }
    };

    std::shared_ptr<Connection> m_Connection;
    Worker m_Worker;
};

/// For use inside a job: a write that matched no row is a DatabaseError.
WriteResult WriteRow(Connection& connection, std::string_view statement, const SqlParameters& parameters);

enum class ErrorDialog { Hide, Show };

void ReportFailedWrite(const std::exception& error, ErrorDialog dialog);
/// Always shows the dialog.
void ReportFailedRead(const std::exception& error);

/// The same write, whose failure is reported before it is passed on.
template <class Result>
Task<Result> Reported(Task<Result> write, ErrorDialog dialog = ErrorDialog::Hide) {
    try {
        co_return co_await write;
    } catch (const DatabaseError& error) {
        ReportFailedWrite(error, dialog);
        throw;
    }
}

}  // namespace pelmora
