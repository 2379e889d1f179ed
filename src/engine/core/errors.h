// The engine's exceptions. Callbacks that throw are caught by the engine, logged with the
// object's path, and the frame goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Using a handle whose object was destroyed, or that never had one.
class EmptyHandleError : public std::logic_error {
 public:
  explicit EmptyHandleError(const std::string& what) : std::logic_error(what) {}
};

// A missing or malformed asset: names the file and, where there is one, the field.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& field, const std::string& problem);
  const std::string& File() const { return file_; }
  const std::string& Field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

}  // namespace engine
