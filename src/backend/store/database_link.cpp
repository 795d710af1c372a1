/*
 * Sends a store's statements to its worker over a connection made from the settings, and reports
 * failed reads and writes. Query and Write only wrap their statement in a job for Run.
 */
#include "backend/store/database_link.h"

#include "data/settings.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

std::shared_ptr<Connection> NewConnection() {
    const auto& database = Shared<Settings>().database;
    return std::make_shared<Connection>(DatabaseSettings{.host = database.host,
                                                         .port = database.port,
                                                         .user = database.user,
                                                         .name = database.name,
                                                         .password = database.password});
}

void ShowDatabaseError() {
    // A database task can fail while no UI exists; then there is no dialog.
    if (!UISystem::m_Main) return;
    ShowTextNotice("account.database-error").AutoCloseMessage(1);
}

}  // namespace

DatabaseLink::DatabaseLink() : m_Connection(NewConnection()) {}

DatabaseLink::~DatabaseLink() {
    // A running job shares ownership of the connection, so releasing the pointer alone would not
    // stop it.
    m_Connection->Abort();
}

Task<std::vector<DatabaseRow>> DatabaseLink::Query(std::string statement, SqlParameters parameters) {
    // The job captures copies, since it may run after this function has returned.
    return Run([=](Connection& connection) { return connection.Query(statement, parameters); });
}

Task<WriteResult> DatabaseLink::Write(std::string statement, SqlParameters parameters) {
    return Run([=](Connection& connection) { return WriteRow(connection, statement, parameters); });
}

void DatabaseLink::Abort() {
    // Jobs already given hold the old connection and fail with it, while later ones capture the
    // new one, which is in place before the abort.
    std::exchange(m_Connection, NewConnection())->Abort();
}

WriteResult WriteRow(Connection& connection, std::string_view statement, const SqlParameters& parameters) {
    const WriteResult result = connection.Execute(statement, parameters);
    if (result.matchedRows == 0) throw DatabaseError("the statement matched no row");
    return result;
}

void ReportFailedWrite(const std::exception& error, ErrorDialog dialog) {
    if (dialog == ErrorDialog::Show) ShowDatabaseError();
    Log("Error: {}", Excerpt(error.what()));
}

void ReportFailedRead(const std::exception& error) {
    ShowDatabaseError();
    Log("Error while reading database column: {}", Excerpt(error.what()));
}

}  // namespace pelmora
