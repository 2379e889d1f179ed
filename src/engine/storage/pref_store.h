// The preference store: named integers and texts that outlive the program, in prefs.db of a data
// folder. Everything is read once at opening and served from memory. Writes change memory at once
// and reach the disk at the next Commit, which the world runs once a frame: all writes of one
// frame form one transaction, so values changed together are saved together or not at all. A
// failed commit keeps its writes in memory and the next commit tries them again.
#pragma once

#include "engine/storage/pref_value.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class FolderLock;
class PrefDatabase;
class World;

class PrefStore {
 public:
  enum class Access {
    ReadWrite,  // the game: claims the folder, makes the file if missing
    ReadOnly,   // looks only: claims nothing, and every commit fails as on a read-only disk
  };

  static constexpr std::string_view kFileName = "prefs.db";
  static constexpr std::string_view kLockFileName = "prefs.lock";

  // Opens the store of a data folder (made if missing). Null when another running copy holds the
  // folder: the program should say so and exit. When the file cannot be opened at all the store
  // still works, from memory only, and logs why.
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& folder,
                                         Access access = Access::ReadWrite);
  // A store that keeps nothing beyond its own life, for tests and tools.
  static std::unique_ptr<PrefStore> InMemory();

  // Commits what is still waiting, then stops being the current store.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // The store the game's state reads and writes; set by whoever opens it. Throws without one.
  static PrefStore& Current();
  static bool HasCurrent();
  void MakeCurrent();

  // A typed read answers `fallback` when the key is missing or holds the other type.
  int GetInt(std::string_view key, int fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Every stored key with its value, in key order.
  const PrefValues& Keys() const { return values_; }

  // Writes the changes made since the last good commit, in one transaction.
  void Commit();
  // Whether every change has reached the disk.
  bool Saved() const { return changed_.empty(); }
  // Commits at the end of each frame of `world`, for as long as this store lives.
  void CommitEachFrame(World& world);

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  PrefStore(Key, std::unique_ptr<FolderLock> lock, std::unique_ptr<PrefDatabase> database,
            bool keeps_nothing);

 private:
  void Changed(std::string_view key);
  bool WriteChanges(std::string& error);

  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<PrefDatabase> database_;
  bool keeps_nothing_;
  PrefValues values_;
  std::set<std::string, std::less<>> changed_;
  bool failing_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
