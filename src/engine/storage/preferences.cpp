/*
 * Serves saved values from a map that is filled from a SQLite file at opening. Setting a value
 * changes the map and marks its key; Commit then writes the marked keys in one transaction. The
 * inner Store owns the database, while Preferences decides when commits go through and keeps the
 * spare copy, which is read back when the main store turns out empty.
 */
#include "engine/storage/preferences.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// With a write-ahead log, NORMAL never tears a transaction and spares the frame a wait for the disk at each commit.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kReadAll = "SELECT key, value FROM preferences";
constexpr const char* kWriteOne = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)";

using Value = std::variant<std::int64_t, std::string>;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Takes the message and the code at once, since later calls on the connection replace them.
struct StoreError : std::runtime_error {
    explicit StoreError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    /// A full disk or a busy file will pass, and is no reason to give up a good store.
    bool BlamesTheFile() const {
        // SQLITE_ERROR is among them because a file with an unsuitable preferences table makes the
        // statements fail that way.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    }

    int code;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is fetched before its size, as fetching may convert the value and change its
    // length. A NULL column becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement
    // has run.
    sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// The store and the files that SQLite keeps beside it, which take its permissions, are the user's alone.
void MakePrivate(const std::string& path) {
    namespace fs = std::filesystem;
    // Append mode creates a missing file and leaves an existing one as it is, so the permissions
    // are in place before SQLite writes anything. SQLite takes an empty file for a new database.
    std::ofstream(path, std::ios::app).close();
    for (const char* companion : {"", "-wal", "-shm"}) {
        // The companions often do not exist, so a failure here is ignored.
        std::error_code unused;
        fs::permissions(path + companion, fs::perms::owner_read | fs::perms::owner_write, unused);
    }
}

}  // namespace

// Each key in m_Changed is also in m_Values: Set puts it in both, and no value is ever removed.
// Commit and CopyTo rely on this.
class Preferences::Store {
public:
    explicit Store(const std::string& path) {
        MakePrivate(path);
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(path.c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails. It is owned from here on,
        // so that the error can be read from it and it still gets closed.
        m_Connection.reset(connection);
        if (result != SQLITE_OK) throw StoreError(connection);

        // Closing folds the log into the file, which must not happen to a store that is about to be set aside.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Opening does not yet read the file, so one that is no database is first noticed here.
        Execute(kSetUp);
        ReadAll();
        // Can only be prepared once the set-up has made sure of the table.
        m_Write = Prepare(kWriteOne);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    /// An unreadable file is set aside, and an empty store takes its place.
    static std::unique_ptr<Store> Open(const std::string& path) {
        try {
            return std::make_unique<Store>(path);
        } catch (const StoreError& error) {
            // A passing error, such as a busy file, ends in an exception that leaves the file in
            // place.
            if (!error.BlamesTheFile() || !std::filesystem::exists(path)) {
                throw std::runtime_error(fmt::format("{} cannot be opened: {}", path, error.what()));
            }
            // The failed Store is already destroyed here, so its connection no longer holds the
            // file. The companions follow under the matching name, such as
            // preferences.db.unreadable-1-wal, so that the log stays with its database.
            const std::string aside = SetAside(path, error.what());
            for (const char* companion : {"-wal", "-shm"}) {
                if (std::filesystem::exists(path + companion))
                    std::filesystem::rename(path + companion, aside + companion);
            }
            // There is no third attempt: an error from this one goes to the caller.
            return std::make_unique<Store>(path);
        }
    }

    bool IsEmpty() const { return m_Values.empty(); }

    void TakeOver(const Store& other) {
        // Into an empty store, this marks each key as changed, so that the commit writes them all.
        for (const auto& [key, value] : other.m_Values) Set(key, value);
        Commit();
    }

    /// Writes what has been committed as a store of its own. A failure leaves the earlier copy as it was.
    void CopyTo(const std::string& path) const {
        // A file that has yet to receive anything must not replace the copy that it is being restored from.
        if (m_Changed.size() == m_Values.size()) return;
        // From here on at least one key has no unsaved change. With 40 keys and 2 of them changed,
        // the copy holds the last committed state of those 2; with all 40 waiting, as after a
        // failed restore, the function has already returned.
        sqlite3_int64 size = 0;
        // Serializing goes through the connection and so includes commits that are still in the
        // write-ahead log. A damaged database yields null, and the earlier copy stays.
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            IsSound() ? sqlite3_serialize(m_Connection.get(), "main", &size, 0) : nullptr, sqlite3_free);
        if (!bytes) return;
        const std::string_view image(reinterpret_cast<const char*>(bytes.get()), size);
        // An identical copy is not written again. A missing one reads as nothing, which differs
        // from any image.
        if (ReadFile(path) != image) ReplaceFile(path, image);
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, Value value) {
        const auto found = m_Values.find(key);
        // The type counts too: the number 1 and the text "1" differ, so replacing one with the
        // other is a change.
        if (found != m_Values.end() && found->second == value) return;
        m_Values.insert_or_assign(std::string(key), std::move(value));
        m_Changed.emplace(key);
    }

    void Commit() {
        if (m_Changed.empty()) return;
        try {
            // Takes the write lock at the start, so a busy file fails before any row is written.
            Execute("BEGIN IMMEDIATE");
            for (const std::string& key : m_Changed) Write(key, m_Values.at(key));
            Execute("COMMIT");
            // Reached only after a successful COMMIT. Otherwise the whole set stays, and the next
            // commit writes the values that are current by then.
            m_Changed.clear();
        } catch (const StoreError& error) {
            LogError("Saving failed and will be tried again with the next save: {}", error.what());
            // When Write throws, it skips its own reset, so the statement is ended here before the
            // rollback. If BEGIN itself failed there is nothing to roll back, and the error from
            // that is ignored.
            sqlite3_reset(m_Write.get());
            sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

private:
    void Expect(int wanted, int result) const {
        if (result != wanted) throw StoreError(m_Connection.get());
    }

    void Execute(const char* sql) {
        Expect(SQLITE_OK, sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, nullptr));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Expect(SQLITE_OK, sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool IsSound() const {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(m_Connection.get(), "PRAGMA quick_check", -1, &prepared, nullptr);
        const Statement check(prepared, sqlite3_finalize);
        // A sound database gives the single row "ok"; otherwise the rows describe the damage.
        return check && sqlite3_step(prepared) == SQLITE_ROW && ColumnText(prepared, 0) == "ok";
    }

    void ReadAll() {
        const Statement rows = Prepare(kReadAll);
        int result = sqlite3_step(rows.get());
        for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
            Value& value = m_Values[ColumnText(rows.get(), 0)];
            // The value column has no declared type, so SQLite returns what was bound: the text
            // "12" does not turn into a number.
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
                value = sqlite3_column_int64(rows.get(), 1);
            } else {
                value = ColumnText(rows.get(), 1);
            }
        }
        // The loop ends on any result but a row. Only SQLITE_DONE means that all were read; an
        // error halfway throws instead of passing off part of the data as the whole.
        Expect(SQLITE_DONE, result);
    }

    void Write(const std::string& key, const Value& value) {
        BindText(m_Write.get(), 1, key);
        if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(m_Write.get(), 2, *number);
        } else {
            BindText(m_Write.get(), 2, std::get<std::string>(value));
        }
        Expect(SQLITE_DONE, sqlite3_step(m_Write.get()));
        // A statement must be reset before it can be bound and run for the next key.
        sqlite3_reset(m_Write.get());
    }

    // Declared before m_Write and so destroyed after it: the statement is finalized before the
    // connection closes.
    Connection m_Connection{nullptr, sqlite3_close_v2};
    Statement m_Write{nullptr, sqlite3_finalize};
    std::map<std::string, Value, std::less<>> m_Values;
    std::set<std::string> m_Changed;
};

Preferences::Preferences(const std::string& dataFolder)
    : m_Store(Store::Open(dataFolder + "/preferences.db")), m_SparePath(dataFolder + "/preferences.spare.db") {
    // A store that was just set aside is empty too, which is how the spare comes into use. On a
    // first run there is no spare, and CopyTo returns at once for an empty store.
    if (m_Store->IsEmpty() && std::filesystem::exists(m_SparePath)) {
        m_Store->TakeOver(*Store::Open(m_SparePath));
        if (!m_Store->IsEmpty()) Log("The saved game was restored from {}", m_SparePath);
    } else {
        m_Store->CopyTo(m_SparePath);
    }
}

Preferences::~Preferences() {
    // Copies only what is committed; values set since the last commit are not saved here.
    m_Store->CopyTo(m_SparePath);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::int64_t* value = m_Store->Find<std::int64_t>(key);
    if (!value) return fallback;
    // A stored 3000000000 exceeds the int maximum of 2147483647 and would change its value in the
    // cast, so it reads as the fallback.
    if (*value >= INT_MIN && *value <= INT_MAX) return static_cast<int>(*value);
    Log("The saved {} is {}, more than the game can hold; it reads as {}", key, *value, fallback);
    return fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    const std::string* value = m_Store->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    m_Store->Set(key, std::int64_t{value});
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    m_Store->Set(key, std::string(value));
}

void Preferences::Commit() {
    // m_Held counts the living Together objects. With two nested, the inner one's end brings it
    // from 2 to 1 and writes nothing; the outer one's brings it to 0 and commits.
    if (m_Held == 0) m_Store->Commit();
}

}  // namespace engine
