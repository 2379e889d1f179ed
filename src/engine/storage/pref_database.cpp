/*
 * Loads a whole preference table into memory and writes batches of changes back over one SQLite
 * connection. Open runs Connect, Prepare and ReadAll as one attempt, and the SQLite code of the
 * step that failed decides whether the file is moved aside and the attempt repeated. Later calls
 * report failure as a bool with SQLite's message in a string. Write wraps WriteOne in a
 * transaction and uses that string to tell whether any change failed.
 */
#include "engine/storage/pref_database.h"

#include "engine/core/log.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite stores integers and texts as they were bound
// and ReadValue can tell them apart. Prepare passes data() on as a C string, so each entry must be
// a literal.
constexpr std::string_view kSetUp[] = {
    "PRAGMA journal_mode=WAL",
    // With WAL, NORMAL may lose the last commits on power loss but never tears one.
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
};
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr int kPrimaryCodeMask = 0xff;

struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// On an SQL error the result is empty, and the caller asks the connection for the reason.
Statement PrepareStatement(sqlite3* connection, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  return Statement(raw);
}

// Also a plain error: a database whose prefs table has other columns is some other program's,
// and kept, it would lose every change from now on.
bool IsNoDatabase(int code) {
  // Extended codes keep the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & kPrimaryCodeMask;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

PrefValue ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
      // An integer such as 3000000000 does not fit an int; it becomes the empty variant rather
      // than a wrapped number.
      const bool fits =
          number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
      return fits ? PrefValue(static_cast<int>(number)) : PrefValue();
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      // The byte count is asked for after the text, so it measures the UTF-8 form, and a text with
      // a zero byte inside keeps its full length.
      return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
    }
    default:
      return PrefValue();
  }
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the file, and the WAL files beside it, to a free timestamped name. Nothing is deleted:
// whoever wants the old values can still look at them.
bool MoveAside(const fs::path& file) {
  const std::string base = file.string() + ".unreadable-" + Timestamp();
  std::string target = base;
  // A second move within the same second gets the suffix -2, the next one -3, so an earlier copy
  // is not overwritten.
  for (int copy = 2; fs::exists(target); ++copy) target = base + "-" + std::to_string(copy);
  std::error_code error;
  fs::rename(file, target, error);
  if (error) {
    log::Error("Could not move the unreadable {} aside: {}", file.string(), error.message());
    return false;
  }
  // SQLite finds the WAL by the database's name plus a suffix. Moving the companions under the new
  // name keeps the old set together and keeps an old WAL from lying beside the fresh file.
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path from = file.string() + companion;
    if (fs::exists(from)) fs::rename(from, target + companion, error);
  }
  log::Warn("{} was no preference database; moved it to {} and starting afresh", file.string(),
            target);
  return true;
}

}  // namespace

void PrefDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

// Returns null on failure and leaves the reason in `code`, which Open needs to choose between
// retrying and giving up.
PrefDatabase::Connection PrefDatabase::Connect(const fs::path& file, Access access, int& code) {
  sqlite3* raw = nullptr;
  const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Connection connection(raw);  // closed even when opening failed
  if (code != SQLITE_OK) return nullptr;
  sqlite3_extended_result_codes(raw, 1);
  // With no wait, a file locked by another connection fails at once with SQLITE_BUSY instead of
  // holding up the caller; SetBusyWait changes this.
  sqlite3_busy_timeout(raw, 0);
  return connection;
}

// Stops at the first statement that fails and returns its code. A read-only connection skips the
// set-up, which would have to write.
int PrefDatabase::Prepare(sqlite3* connection, Access access) {
  if (access == Access::ReadOnly) return SQLITE_OK;
  for (const std::string_view sql : kSetUp) {
    const int code = sqlite3_exec(connection, sql.data(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const fs::path& file, Access access) {
  // The connection belongs to the attempt, so a failed one has closed the file before MoveAside
  // renames it.
  auto attempt = [&](int& code) -> std::unique_ptr<PrefDatabase> {
    Connection connection = Connect(file, access, code);
    if (!connection) return nullptr;
    code = Prepare(connection.get(), access);
    if (code != SQLITE_OK) return nullptr;
    auto database = std::make_unique<PrefDatabase>(Key{}, std::move(connection));
    code = database->ReadAll();
    return code == SQLITE_OK ? std::move(database) : nullptr;
  };
  int code = SQLITE_OK;
  if (auto database = attempt(code)) return database;
  // Only codes that mark the file itself as unusable lead here. A busy file gives SQLITE_BUSY and
  // stays where it is. There is one retry at most, and if the move fails, `code` still holds the
  // first attempt's reason.
  if (IsNoDatabase(code) && access == Access::ReadWrite && MoveAside(file)) {
    if (auto database = attempt(code)) return database;
  }
  log::Error("Could not open the preferences at {}: {}", file.string(), sqlite3_errstr(code));
  return nullptr;
}

PrefDatabase::~PrefDatabase() = default;

// Turns the normal end of the rows, SQLITE_DONE, into SQLITE_OK, so that Open can compare every
// step with one value.
int PrefDatabase::ReadAll() {
  Statement select = PrepareStatement(connection_.get(), kSelectAll);
  if (!select) return sqlite3_extended_errcode(connection_.get());
  int code = SQLITE_OK;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    // SQLite allows NULL in a TEXT primary key; such a row has no name to store it under and is
    // skipped.
    if (key) values_[key] = ReadValue(select.get(), 1);
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void PrefDatabase::SetBusyWait(int milliseconds) {
  sqlite3_busy_timeout(connection_.get(), milliseconds);
}

// `sql` must end in a zero byte, as the literals passed here do, because sqlite3_exec takes no
// length. The message is copied at once, since the next call on the connection may replace it.
bool PrefDatabase::Execute(std::string_view sql, std::string& error) {
  if (sqlite3_exec(connection_.get(), sql.data(), nullptr, nullptr, nullptr) == SQLITE_OK) {
    return true;
  }
  error = sqlite3_errmsg(connection_.get());
  return false;
}

// Binds the key as ?1 and, unless the change is a deletion, the value as ?2. SQLITE_TRANSIENT
// makes SQLite copy the bytes during the call. A value that is neither integer nor text would
// leave ?2 unbound, which SQLite stores as NULL.
bool PrefDatabase::WriteOne(const Change& change, std::string& error) {
  const bool erase = change.value == nullptr;
  Statement statement = PrepareStatement(connection_.get(), erase ? kDelete : kUpsert);
  if (!statement) {
    error = sqlite3_errmsg(connection_.get());
    return false;
  }
  sqlite3_stmt* raw = statement.get();
  sqlite3_bind_text(raw, 1, change.key.data(), static_cast<int>(change.key.size()),
                    SQLITE_TRANSIENT);
  if (!erase) {
    if (const int* number = std::get_if<int>(change.value)) {
      sqlite3_bind_int(raw, 2, *number);
    } else if (const auto* text = std::get_if<std::string>(change.value)) {
      sqlite3_bind_text(raw, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
  }
  if (sqlite3_step(raw) == SQLITE_DONE) return true;
  error = sqlite3_errmsg(connection_.get());
  return false;
}

bool PrefDatabase::Write(const std::vector<Change>& changes, std::string& error) {
  // The check before COMMIT reads an empty `error` as success of every change, so text left from
  // an earlier call would block the commit.
  error.clear();
  // IMMEDIATE takes the write lock up front, so a competing writer shows here, before any change
  // has been made.
  if (!Execute("BEGIN IMMEDIATE", error)) return false;
  for (const Change& change : changes) {
    if (!WriteOne(change, error)) break;
  }
  if (error.empty() && Execute("COMMIT", error)) return true;
  // A failed statement or commit may leave the transaction open; roll it back so the file keeps
  // only what the last good commit wrote.
  if (!sqlite3_get_autocommit(connection_.get())) {
    // SQLite ends the transaction itself after some errors, hence the autocommit test. The result
    // is not written to `error`, which keeps the first cause.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return false;
}

}  // namespace engine
