// The file behind the preference store: one SQLite database in WAL mode with the table
// prefs(key TEXT PRIMARY KEY, value). It is read whole once, and written in batches, each batch
// one transaction, so that values changed together are saved together or not at all.
#pragma once

#include "engine/storage/pref_value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class PrefDatabase {
 public:
  enum class Access { ReadWrite, ReadOnly };

  // One key to write: its new value, or null to delete it.
  struct Change {
    std::string_view key;
    const PrefValue* value;
  };

  // Opens the file (made if missing, unless read-only) and reads every value. A file that is no
  // database is moved aside under a timestamped name and a fresh one is made in its place; a
  // read-only opening leaves such a file alone. Null when no database can be opened.
  static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file, Access access);
  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // The values read at opening.
  PrefValues TakeValues() { return std::move(values_); }

  // Writes the changes in one transaction. On failure nothing of them is kept, the file holds
  // what it held before, and `error` says why.
  bool Write(const std::vector<Change>& changes, std::string& error);

  // How long a write waits for another connection that holds the file, in milliseconds.
  void SetBusyWait(int milliseconds);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;
  // Only Open makes a database; the key keeps the constructor usable by make_unique alone.
  struct Key {
    explicit Key() = default;
  };

 public:
  PrefDatabase(Key, Connection connection) : connection_(std::move(connection)) {}

 private:
  static Connection Connect(const std::filesystem::path& file, Access access, int& code);
  static int Prepare(sqlite3* connection, Access access);
  int ReadAll();
  bool Execute(std::string_view sql, std::string& error);
  bool WriteOne(const Change& change, std::string& error);

  Connection connection_;
  PrefValues values_;
};

}  // namespace engine
