/*
 * Tests the saved preferences against real SQLite files: defaults, reopening, odd values, unusable
 * files, failed commits and the lock on the folder. Each test takes a TempFolder, opens a
 * PrefStore in it and often looks at or disturbs the same file through a RawConnection. Setters
 * change what the store reads back at once, while the file changes on Commit, at the end of a
 * frame or on closing. Declare the folder first: locals go in reverse order, so the store and
 * connections close before their files are deleted.
 */
#include "engine/storage/pref_store.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh data folder for one test, removed afterwards.
class TempFolder {
 public:
  // Only works out a name and clears leftovers; the folder itself is not created. A test that
  // places a file before opening a store has to create the folder first.
  TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter keeps folders
    // within one program apart.
    path_ = fs::temp_directory_path() /
            ("pref_store_test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }
  fs::path File() const { return path_ / PrefStore::kFileName; }

 private:
  fs::path path_;
};

// A second, plain connection to the file, playing another program that touches it.
class RawConnection {
 public:
  explicit RawConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawConnection() { sqlite3_close(db_); }
  // ASSERT_EQ leaves only this function, so a failed statement marks the test as failed but the
  // test body runs on.
  void Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
  }
  // Gives the first column of the first row as text. "(none)" means no row came back and "(null)"
  // a row holding NULL, so a missing key can be told from an empty value.
  std::string Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    std::string text = "(none)";
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* column = sqlite3_column_text(statement, 0);
      // Copied before the finalize below, which ends the life of SQLite's own text buffer.
      text = column ? reinterpret_cast<const char*>(column) : "(null)";
    }
    sqlite3_finalize(statement);
    return text;
  }

 private:
  sqlite3* db_ = nullptr;
};

std::unique_ptr<PrefStore> OpenOrFail(const TempFolder& folder,
                                      PrefStore::Access access = PrefStore::Access::ReadWrite) {
  auto store = PrefStore::Open(folder.Path(), access);
  // gtest allows ASSERT only in functions returning void, so a failed open is reported here and
  // the null pointer still goes back to the caller.
  EXPECT_NE(store, nullptr);
  return store;
}

TEST(PrefStoreTest, FreshFolderReadsDefaultsAndMakesAWalDatabase) {
  TempFolder folder;
  auto store = OpenOrFail(folder);
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_EQ(store->GetInt("CURRENT_LEVEL", 1), 1);
  EXPECT_EQ(store->GetString("PLAYER_ID", "none"), "none");
  // Asking for a key with a default does not store that default.
  EXPECT_FALSE(store->HasKey("CURRENT_LEVEL"));
  // WAL mode is recorded in the database file, so a separate connection sees it too.
  EXPECT_EQ(RawConnection(folder.File()).Text("PRAGMA journal_mode"), "wal");
}

TEST(PrefStoreTest, CommittedAndClosingWritesSurviveAReopen) {
  TempFolder folder;
  {
    auto store = OpenOrFail(folder);
    store->SetInt("TOTAL_COIN", 500);
    store->SetString("DATALVROOM", R"({"a":1})");
    store->SetInt("gone", 1);
    store->Commit();
    EXPECT_TRUE(store->Saved());
    store->DeleteKey("gone");
    // The store goes out of scope with this change and the deletion uncommitted; both must still
    // reach the file.
    store->SetInt("TOTAL_COIN", -7);  // left for the closing commit
    EXPECT_FALSE(store->Saved());
  }
  auto store = OpenOrFail(folder);
  EXPECT_EQ(store->GetInt("TOTAL_COIN", 0), -7);
  EXPECT_EQ(store->GetString("DATALVROOM", ""), R"({"a":1})");
  EXPECT_FALSE(store->HasKey("gone"));
  ASSERT_EQ(store->Keys().size(), 2u);
  EXPECT_EQ(std::get<int>(store->Keys().at("TOTAL_COIN")), -7);
}

TEST(PrefStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
  TempFolder folder;
  // Opened and closed once just to have the store create its own table, which the raw INSERT then
  // fills.
  OpenOrFail(folder).reset();
  {
    RawConnection raw(folder.File());
    raw.Exec(
        "INSERT INTO prefs VALUES ('int', 5), ('text', 'five'), ('real', 2.5), "
        "('wide', 5000000000), ('blob', x'00ff'), ('null', NULL)");
  }
  auto store = OpenOrFail(folder);
  struct Case {
    const char* key;
    int as_int;
    const char* as_text;
  };
  const Case cases[] = {
      {"int", 5, "default"},   {"text", -1, "five"},    {"real", -1, "default"},
      {"wide", -1, "default"}, {"blob", -1, "default"}, {"null", -1, "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The key still counts as present, even where neither getter can use its value.
    EXPECT_TRUE(store->HasKey(c.key));
    EXPECT_EQ(store->GetInt(c.key, -1), c.as_int);
    EXPECT_EQ(store->GetString(c.key, "default"), c.as_text);
  }
}

TEST(PrefStoreTest, AFileThatIsNoDatabaseIsMovedAsideAndAFreshStoreWorks) {
  TempFolder folder;
  fs::create_directories(folder.Path());
  const std::string garbage(4096, 'x');
  std::ofstream(folder.File()) << garbage;
  {
    auto store = OpenOrFail(folder);
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("CURRENT_LEVEL", 4);
  }
  // Opens the replacement file a second time. The count of moved files below then also shows that
  // a good file is left in place.
  EXPECT_EQ(OpenOrFail(folder)->GetInt("CURRENT_LEVEL", 1), 4);

  int moved = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    // A match at position 0 means the name starts with the prefix; the new database and its
    // companion files are skipped.
    if (name.rfind("prefs.db.unreadable-", 0) != 0) continue;
    ++moved;
    std::ifstream kept(entry.path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  }
  EXPECT_EQ(moved, 1);
}

TEST(PrefStoreTest, ADatabaseWithAnotherProgramsPrefsTableIsMovedAsideAndAFreshStoreWorks) {
  TempFolder folder;
  fs::create_directories(folder.Path());
  // A valid database this time, but with three columns under other names where the store's table
  // has two. The temporary connection closes at the end of this statement, before the store opens
  // the file.
  RawConnection(folder.File()).Exec("CREATE TABLE prefs(name, amount, extra)");
  {
    auto store = OpenOrFail(folder);
    ASSERT_NE(store, nullptr);
    store->SetInt("CURRENT_LEVEL", 6);
  }
  EXPECT_EQ(OpenOrFail(folder)->GetInt("CURRENT_LEVEL", 1), 6);
}

TEST(PrefStoreTest, AReadOnlyDiskKeepsTheLastGoodSaveAndTheGameGoesOn) {
  TempFolder folder;
  {
    auto store = OpenOrFail(folder);
    store->SetInt("TOTAL_COIN", 500);
  }
  {
    auto store = OpenOrFail(folder, PrefStore::Access::ReadOnly);
    EXPECT_EQ(store->GetInt("TOTAL_COIN", 0), 500);
    store->SetInt("TOTAL_COIN", 200);
    store->SetInt("Skin3", 1);
    // The count belongs to the whole program, so only its growth from here on is compared.
    const int errors = log::ErrorCount();
    store->Commit();
    store->Commit();
    EXPECT_EQ(log::ErrorCount(), errors + 1) << "one line for a streak of failures";
    EXPECT_FALSE(store->Saved());
    // Failed commits leave the new values readable for the rest of the session, though the file
    // keeps 500.
    EXPECT_EQ(store->GetInt("TOTAL_COIN", 0), 200);
    EXPECT_EQ(store->GetInt("Skin3", 0), 1);
  }
  auto store = OpenOrFail(folder);
  EXPECT_EQ(store->GetInt("TOTAL_COIN", 0), 500);
  EXPECT_FALSE(store->HasKey("Skin3"));
}

TEST(PrefStoreTest, AFailedCommitIsTriedAgainAndLoggedOncePerStreak) {
  TempFolder folder;
  auto store = OpenOrFail(folder);
  RawConnection other(folder.File());
  const int errors = log::ErrorCount();

  // Takes SQLite's write lock straight away. In WAL mode others can still read, but a second
  // writer is refused until the COMMIT below.
  other.Exec("BEGIN IMMEDIATE");  // another writer holds the file
  store->SetInt("TOTAL_COIN", 300);
  store->Commit();
  store->Commit();
  EXPECT_EQ(log::ErrorCount(), errors + 1);
  EXPECT_FALSE(store->Saved());

  other.Exec("COMMIT");
  // Nothing was set again: the change from the failed commits is still pending and goes out now.
  // This success also ends the streak, so the next failure is logged.
  store->Commit();
  EXPECT_TRUE(store->Saved());
  EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'TOTAL_COIN'"), "300");

  other.Exec("BEGIN IMMEDIATE");
  store->SetInt("TOTAL_COIN", 400);
  store->Commit();
  EXPECT_EQ(log::ErrorCount(), errors + 2) << "a new streak is logged again";
  other.Exec("COMMIT");
}

TEST(PrefStoreTest, ChangesOfOneCommitAreSavedTogetherOrNotAtAll) {
  TempFolder folder;
  auto store = OpenOrFail(folder);
  store->SetInt("TOTAL_COIN", 1000);
  // The trigger fires on UPDATE only, so TOTAL_COIN must already have a row before its next write
  // can fail.
  store->Commit();
  RawConnection other(folder.File());
  // The disk gives out half-way through the commit: the price can no longer be written.
  other.Exec(
      "CREATE TRIGGER fail BEFORE UPDATE ON prefs WHEN NEW.key = 'TOTAL_COIN' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

  store->SetInt("Skin3", 1);         // the purchase
  store->SetInt("TOTAL_COIN", 700);  // and its price
  store->Commit();
  EXPECT_FALSE(store->Saved());
  // Skin3 is a new row that the trigger does not touch; its absence shows that the whole commit
  // was rolled back, not just the failing row.
  EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Skin3'"), "(none)");
  EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'TOTAL_COIN'"), "1000");

  other.Exec("DROP TRIGGER fail");
  store->Commit();
  EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Skin3'"), "1");
  EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'TOTAL_COIN'"), "700");
}

TEST(PrefStoreTest, OnlyOneCopyOpensAFolderForWriting) {
  TempFolder folder;
  {
    auto first = OpenOrFail(folder);
    // Refused with a null pointer, not an exception; callers have to check for it.
    EXPECT_EQ(PrefStore::Open(folder.Path()), nullptr);
    EXPECT_NE(PrefStore::Open(folder.Path(), PrefStore::Access::ReadOnly), nullptr)
        << "a tool may look while the game runs";
  }
  // The lock file stays behind, as after a crash; it must not block the next start.
  EXPECT_TRUE(fs::exists(folder.Path() / PrefStore::kLockFileName));
  EXPECT_NE(PrefStore::Open(folder.Path()), nullptr);
}

TEST(PrefStoreTest, TheWorldCommitsAtTheEndOfEachFrame) {
  TempFolder folder;
  World world;
  auto store = OpenOrFail(folder);
  store->CommitEachFrame(world);
  store->SetInt("CURRENT_LEVEL", 2);
  world.Tick(1 / 60.0f);
  EXPECT_TRUE(store->Saved());
  EXPECT_EQ(RawConnection(folder.File()).Text("SELECT value FROM prefs"), "2");
  // Must take the store out of the world's frame work, or the next tick would call into a
  // destroyed object.
  store.reset();
  world.Tick(1 / 60.0f);  // a store that went takes no more part in the frame
}

TEST(PrefStoreTest, TheCurrentStoreIsTheOneLastMadeCurrentWhileItLives) {
  auto first = PrefStore::InMemory();
  auto second = PrefStore::InMemory();
  first->MakeCurrent();
  second->MakeCurrent();
  EXPECT_EQ(&PrefStore::Current(), second.get());
  second.reset();
  // The first store is still alive but does not step back in: losing the current store leaves
  // none.
  EXPECT_FALSE(PrefStore::HasCurrent());
  EXPECT_THROW(PrefStore::Current(), std::logic_error);
}

}  // namespace
}  // namespace engine
