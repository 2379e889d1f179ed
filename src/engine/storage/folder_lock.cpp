#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {
constexpr mode_t kLockFileMode = 0644;
}  // namespace

FolderLock::FolderLock(const std::filesystem::path& lock_file) {
  descriptor_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (descriptor_ < 0) return;
  // flock belongs to the open file, not the process: a second open in this same process is
  // refused too, which is what a second copy of the store on one folder must be.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    status_ = Status::Held;
    return;
  }
  status_ = errno == EWOULDBLOCK ? Status::HeldElsewhere : Status::Unavailable;
  ::close(descriptor_);
  descriptor_ = -1;
}

FolderLock::~FolderLock() {
  // The file stays: removing it would let a third copy lock a fresh file while a second one
  // still waits on the old.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
