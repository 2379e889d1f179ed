/*
 * Serves preferences from a map in memory and records the keys that changed until a commit writes
 * them. Setters and DeleteKey update the map and then call Changed; WriteChanges looks up each
 * recorded key and hands the batch to the database. Commit and the destructor both go through
 * WriteChanges, and the recorded keys are cleared only when it succeeds. Open takes the folder
 * lock before it touches the database.
 */
#include "engine/storage/pref_store.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/pref_database.h"

#include <stdexcept>
#include <system_error>
#include <vector>

namespace engine {

namespace {
// Not owned. MakeCurrent replaces it, and the destructor clears it only if it still points to the
// store being destroyed.
PrefStore* current_store = nullptr;

// At shutdown there is no next frame to try again in, so the last commit may wait for the file.
constexpr int kLastCommitWaitMs = 1000;
}  // namespace

// Either pointer may be null. The lock is declared before the database, so it is destroyed after
// it: the folder is released only once the connection has been closed.
PrefStore::PrefStore(Key, std::unique_ptr<FolderLock> lock, std::unique_ptr<PrefDatabase> database,
                     bool keeps_nothing)
    : lock_(std::move(lock)), database_(std::move(database)), keeps_nothing_(keeps_nothing) {
  if (database_) values_ = database_->TakeValues();
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& folder, Access access) {
  std::unique_ptr<FolderLock> lock;
  if (access == Access::ReadWrite) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) log::Warn("Could not make the data folder {}: {}", folder.string(), error.message());
    lock = std::make_unique<FolderLock>(folder / kLockFileName);
    // This is the only case that returns null, and it comes before the database is opened, so a
    // second copy does not touch the file.
    if (lock->GetStatus() == FolderLock::Status::HeldElsewhere) return nullptr;
    if (lock->GetStatus() == FolderLock::Status::Unavailable) {
      log::Warn("Could not lock the data folder {}; a second copy would go unnoticed",
                folder.string());
    }
  }
  const auto database_access =
      access == Access::ReadOnly ? PrefDatabase::Access::ReadOnly : PrefDatabase::Access::ReadWrite;
  // A read-only look at a folder without the file gives an empty store and logs no error.
  auto database = std::filesystem::exists(folder / kFileName) || access == Access::ReadWrite
                      ? PrefDatabase::Open(folder / kFileName, database_access)
                      : nullptr;
  return std::make_unique<PrefStore>(Key{}, std::move(lock), std::move(database), false);
}

std::unique_ptr<PrefStore> PrefStore::InMemory() {
  return std::make_unique<PrefStore>(Key{}, nullptr, nullptr, true);
}

PrefStore::~PrefStore() {
  // Only a store with unsaved changes waits for a busy file; a saved one closes without delay.
  if (!Saved() && database_) database_->SetBusyWait(kLastCommitWaitMs);
  std::string error;
  if (!Saved() && !WriteChanges(error)) {
    log::Error("{} preference changes are lost: {}", changed_.size(), error);
  }
  if (current_store == this) current_store = nullptr;
}

PrefStore& PrefStore::Current() {
  if (!current_store) throw std::logic_error("no preference store is open");
  return *current_store;
}

bool PrefStore::HasCurrent() { return current_store != nullptr; }

void PrefStore::MakeCurrent() { current_store = this; }

int PrefStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // get_if gives null for a text and for an unreadable value, so both answer the fallback.
  const int* number = std::get_if<int>(&found->second);
  return number ? *number : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : std::string(fallback);
}

void PrefStore::SetInt(std::string_view key, int value) {
  // The new value replaces one of either type, so a key that held a text reads as an integer from
  // now on.
  values_.insert_or_assign(std::string(key), value);
  Changed(key);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  Changed(key);
}

bool PrefStore::HasKey(std::string_view key) const { return values_.contains(key); }

void PrefStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  // Deleting a missing key records nothing, so it causes no write.
  if (found == values_.end()) return;
  values_.erase(found);
  Changed(key);
}

// Records the key, not the value. SetInt to 5, SetInt to 7 and DeleteKey on one existing key
// before a commit leave one entry, written as a single deletion.
void PrefStore::Changed(std::string_view key) {
  if (!changed_.contains(key)) changed_.emplace(key);
}

bool PrefStore::WriteChanges(std::string& error) {
  if (keeps_nothing_) {
    changed_.clear();
    return true;
  }
  if (!database_) {
    error = "the preference file could not be opened";
    return false;
  }
  // The changes only point into changed_ and values_, so neither may be modified until Write has
  // returned.
  std::vector<PrefDatabase::Change> changes;
  changes.reserve(changed_.size());
  for (const std::string& key : changed_) {
    const auto found = values_.find(key);
    // A recorded key that is gone from the map was deleted; null tells the database to remove its
    // row.
    changes.push_back({key, found == values_.end() ? nullptr : &found->second});
  }
  if (!database_->Write(changes, error)) return false;
  changed_.clear();
  return true;
}

void PrefStore::Commit() {
  if (Saved()) return;
  std::string error;
  if (WriteChanges(error)) {
    // Logged only after a failure, so ordinary commits stay silent.
    if (failing_) log::Info("Preferences are saved again");
    failing_ = false;
    return;
  }
  // One line per streak of failures: a full disk fails every frame, and the log should not.
  if (!failing_) {
    log::Error("Could not save the preferences ({}); keeping them and trying again each frame",
               error);
  }
  failing_ = true;
}

void PrefStore::CommitEachFrame(World& world) {
  // The world keeps this callback and may outlive the store. alive_ dies with the store, so an
  // expired weak pointer stops the callback before it uses `this`.
  world.OnPhase(FramePhase::Commit, [this, alive = std::weak_ptr<int>(alive_)](float) {
    if (!alive.expired()) Commit();
  });
}

}  // namespace engine
