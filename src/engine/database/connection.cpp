/*
 * Runs SQL over one client connection that opens on demand and can be aborted from another thread.
 * Statements go through Link::Use, which sets this thread's abort signal, connects if necessary,
 * makes the call and tidies up after a failure. While the client library waits for the network,
 * WaitForSocket watches the socket and that signal together, so Abort can wake a blocked call. A
 * transaction is bound to the connection it began on, and its failure closes that connection.
 */
#include "engine/database/connection.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include <mysql.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/core/data_file.h"
#include "engine/database/statement.h"

namespace engine {
namespace {

/// The client's wait callback carries no context, so the connection at work on this thread leaves its signal here.
thread_local int t_AbortSignal = -1;

// Returns 1 when the socket is ready. Otherwise it returns 0 and leaves the reason in errno:
// ETIMEDOUT when the time ran out, ECANCELED when the call was aborted or poll failed.
int WaitForSocket(my_socket socket, my_bool forReading, int milliseconds) {
    pollfd watched[] = {{socket, static_cast<short>(forReading ? POLLIN : POLLOUT), 0}, {t_AbortSignal, POLLIN, 0}};
    int ready = 0;
    do {
        ready = poll(watched, std::size(watched), milliseconds > 0 ? milliseconds : -1);
    } while (ready < 0 && errno == EINTR);
    // The abort signal wins even when the socket is ready too.
    if (ready > 0 && watched[1].revents == 0) return 1;
    errno = ready == 0 ? ETIMEDOUT : ECANCELED;
    return 0;
}

}  // namespace

void DatabaseSettings::Overlay(const DataNode& object) {
    host = object.TextOr("host", host);
    port = object.IntOr("port", port);
    user = object.TextOr("user", user);
    name = object.TextOr("name", name);
    password = object.TextOr("password", password);
    connectSeconds = object.IntOr("connectSeconds", connectSeconds);
    statementSeconds = object.IntOr("statementSeconds", statementSeconds);
}

struct Connection::Link {
    DatabaseSettings settings;
    MYSQL* client = nullptr;
    bool inTransaction = false;
    std::atomic<bool> aborted = false;
    // Nothing reads this counter back, so once Abort has written to it, it stays readable and ends
    // every later wait as well.
    int abortSignal = eventfd(0, EFD_CLOEXEC);

    void Connect() {
        static std::once_flag libraryStarted;
        // mysql_library_init is not thread-safe, and connections may be opened on several threads.
        std::call_once(libraryStarted, [] { mysql_library_init(0, nullptr, nullptr); });

        client = mysql_init(nullptr);
        if (!client) throw std::bad_alloc();
        const unsigned protocol = MYSQL_PROTOCOL_TCP;
        const unsigned allowLocalFiles = 0;
        mysql_optionsv(client, MYSQL_OPT_PROTOCOL, &protocol);
        mysql_optionsv(client, MYSQL_OPT_LOCAL_INFILE, &allowLocalFiles);
        mysql_optionsv(client, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        mysql_optionsv(client, MYSQL_OPT_CONNECT_TIMEOUT, &settings.connectSeconds);
        mysql_optionsv(client, MYSQL_OPT_READ_TIMEOUT, &settings.statementSeconds);
        mysql_optionsv(client, MYSQL_OPT_WRITE_TIMEOUT, &settings.statementSeconds);
        mysql_optionsv(client, MARIADB_OPT_IO_WAIT, WaitForSocket);
        // CLIENT_FOUND_ROWS makes an UPDATE report the rows it matched, including those it left
        // unchanged, which WriteResult::matchedRows relies on.
        if (!mysql_real_connect(client, settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                                settings.name.c_str(), settings.port, nullptr, CLIENT_FOUND_ROWS)) {
            // Copied out first, since Disconnect frees the client that holds the message.
            const DatabaseError error = DatabaseError::Reported(mysql_errno(client), mysql_error(client));
            Disconnect();
            throw error;
        }
    }

    void Disconnect() {
        // mysql_close may still talk to the server and wait, and this thread may last have worked
        // on another connection with a different signal.
        t_AbortSignal = abortSignal;
        if (client) mysql_close(client);
        client = nullptr;
    }

    /// Runs `call` on an open connection.
    template <class Call>
    auto Use(Call call) {
        t_AbortSignal = abortSignal;
        try {
            if (aborted) throw DatabaseError("aborted");
            // On a new connection the rest of a transaction would be committed without its beginning.
            if (!client && inTransaction) throw DatabaseError("the connection was lost during a transaction");
            if (!client) Connect();
            return call(*client);
        } catch (const DatabaseError&) {
            // An ordinary SQL error keeps the connection open. It is given up only after an abort
            // or when the client has already lost its socket.
            if (aborted || (client && mysql_get_socket(client) == MARIADB_INVALID_SOCKET)) Disconnect();
            if (aborted) throw DatabaseError("the connection was closed");
            throw;
        }
    }
};

Connection::Connection(DatabaseSettings settings) : m_Link(std::make_unique<Link>()) {
    m_Link->settings = std::move(settings);
}

Connection::~Connection() {
    // Aborting first keeps the close from waiting on a silent server. The signal's descriptor goes
    // last, because Disconnect still hands it to the wait callback.
    Abort();
    Close();
    close(m_Link->abortSignal);
}

void Connection::Open() {
    m_Link->Use([](MYSQL&) {});
}

void Connection::Close() {
    m_Link->Disconnect();
}

bool Connection::IsOpen() const {
    return m_Link->client && !m_Link->aborted;
}

void Connection::CloseIfDropped() {
    if (!m_Link->client) return;
    // Between statements the server has nothing to say but goodbye.
    pollfd socket{mysql_get_socket(m_Link->client), POLLIN, 0};
    if (poll(&socket, 1, 0) != 0) Close();
}

void Connection::Abort() {
    // Set before the signal, so that a call woken by it finds the flag and reports a closed
    // connection.
    m_Link->aborted = true;
    eventfd_write(m_Link->abortSignal, 1);
}

WriteResult Connection::Execute(std::string_view statement, const SqlParameters& parameters) {
    return m_Link->Use([&](MYSQL& client) { return Statement(client, statement, parameters).Written(); });
}

std::vector<DatabaseRow> Connection::Query(std::string_view statement, const SqlParameters& parameters) {
    return m_Link->Use([&](MYSQL& client) { return Statement(client, statement, parameters).Rows(); });
}

int Connection::Scalar(std::string_view statement, const SqlParameters& parameters) {
    const std::vector<DatabaseRow> rows = Query(statement, parameters);
    if (rows.empty()) throw DatabaseError("the statement gave no row");
    return rows.front().Int(rows.front().FirstColumn());
}

void Connection::Transaction(const std::function<void()>& work) {
    if (m_Link->inTransaction) throw DatabaseError("transactions do not nest");
    // Runs before the flag is set, so it may still open a connection; from then on Use refuses to
    // reconnect until the transaction is over.
    Execute("START TRANSACTION");
    m_Link->inTransaction = true;
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Cleared on failure too, or Use would refuse to open a new connection for the next
        // statement.
        m_Link->inTransaction = false;
        Close();  // The server rolls back what a closed connection has left open, and closing cannot fail.
        throw;
    }
    m_Link->inTransaction = false;
}

}  // namespace engine
