// A value of a data file, as a plain tree: null, true or false, an integer, a real number, a
// text, a list, or a record of named fields. Records keep their fields in the order they were
// read or added, so a record written back out reads the same, key for key.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class DataValue {
 public:
  using List = std::vector<DataValue>;
  using Field = std::pair<std::string, DataValue>;
  using Record = std::vector<Field>;
  enum class Kind { Null, Bool, Integer, Real, Text, List, Record };

  DataValue() = default;
  DataValue(std::nullptr_t) {}
  DataValue(bool value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) DataValue(T value) : value_(static_cast<int64_t>(value)) {}
  template <std::floating_point T>
  DataValue(T value) : value_(static_cast<double>(value)) {}
  DataValue(std::string value) : value_(std::move(value)) {}
  DataValue(std::string_view value) : value_(std::string(value)) {}
  DataValue(const char* value) : value_(std::string(value)) {}
  DataValue(List value) : value_(std::move(value)) {}
  DataValue(Record value) : value_(std::move(value)) {}

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // The value as its own kind; null when it is of another kind.
  const bool* AsBool() const { return std::get_if<bool>(&value_); }
  const int64_t* AsInteger() const { return std::get_if<int64_t>(&value_); }
  const double* AsReal() const { return std::get_if<double>(&value_); }
  const std::string* AsText() const { return std::get_if<std::string>(&value_); }
  const List* AsList() const { return std::get_if<List>(&value_); }
  const Record* AsRecord() const { return std::get_if<Record>(&value_); }

  // A record's field, or null when this is no record or has no such field.
  const DataValue* Find(std::string_view key) const;

  // Building. Set replaces a field where it stands or adds it at the end; Add appends to a
  // list. A null value becomes an empty record or list first.
  DataValue& Set(std::string_view key, DataValue value);
  DataValue& Add(DataValue value);

  friend bool operator==(const DataValue&, const DataValue&) = default;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> value_;
};

}  // namespace engine
