/*
 * Appends lines to a file under a lock, opening it on first use and moving it aside to one older
 * file when it would outgrow its limit.
 */
#include "services/analytics/event_log.h"

#include "engine/core/log.h"

#include <system_error>

namespace services {

EventLog::EventLog(std::filesystem::path file, std::uintmax_t limit)
    : file_(std::move(file)), limit_(limit) {}

// Puts the mark before the extension: log.txt becomes log.old.txt.
std::filesystem::path EventLog::OlderFile() const {
  std::filesystem::path older = file_;
  older.replace_filename(file_.stem().string() + ".old" + file_.extension().string());
  return older;
}

void EventLog::Append(std::string_view line) {
  const std::lock_guard guard(lock_);
  if (!out_.is_open()) Open();
  // One byte more for the line break.
  const std::uintmax_t added = line.size() + 1;
  // With a limit of 100 and 90 bytes written, a 9-character line fits and a 10-character one
  // rotates. An empty file never rotates, so an overlong line is still written.
  if (size_ > 0 && size_ + added > limit_) Rotate();
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
  size_ += added;
}

void EventLog::Open() {
  std::error_code error;
  const std::uintmax_t existing = std::filesystem::file_size(file_, error);
  // What an earlier run left in the file counts towards the limit.
  size_ = error ? 0 : existing;
  out_.open(file_, std::ios::app | std::ios::binary);
  // Warns once only, though each later append tries to open the file again.
  if (out_.is_open() || failed_) return;
  failed_ = true;
  engine::log::Warn("cannot write {}: the services' record is not kept", file_.string());
}

void EventLog::Rotate() {
  out_.close();
  std::error_code error;
  std::filesystem::rename(file_, OlderFile(), error);
  if (error) std::filesystem::remove(file_, error);
  Open();
}

}  // namespace services
