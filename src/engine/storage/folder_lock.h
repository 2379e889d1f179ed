// Claims a data folder for one running copy of a program, through an advisory lock on a file in
// it. The system drops the lock when its holder exits or crashes, so a lock file left behind by a
// crashed copy never blocks the next start.
#pragma once

#include <filesystem>

namespace engine {

class FolderLock {
 public:
  enum class Status {
    Held,           // this copy holds the folder
    HeldElsewhere,  // another running copy holds it
    Unavailable,    // the lock file cannot be made (e.g. a read-only folder); nothing is held
  };

  explicit FolderLock(const std::filesystem::path& lock_file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Status GetStatus() const { return status_; }

 private:
  int descriptor_ = -1;
  Status status_ = Status::Unavailable;
};

}  // namespace engine
