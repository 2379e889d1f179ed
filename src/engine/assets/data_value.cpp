/*
 * Looks up and builds fields and elements in a DataValue. Records are plain vectors searched from
 * the front, which keeps their order and makes each lookup linear in the number of fields.
 */
#include "engine/assets/data_value.h"

#include <stdexcept>

namespace engine {

const DataValue* DataValue::Find(std::string_view key) const {
  const Record* record = AsRecord();
  if (!record) return nullptr;
  for (const Field& field : *record) {
    if (field.first == key) return &field.second;
  }
  return nullptr;
}

DataValue& DataValue::Set(std::string_view key, DataValue value) {
  if (IsNull()) value_ = Record{};
  Record* record = std::get_if<Record>(&value_);
  if (!record) throw std::logic_error("a field can only be set on a record");
  for (Field& field : *record) {
    if (field.first == key) {
      field.second = std::move(value);
      return *this;
    }
  }
  // Appending may move the fields, so pointers got earlier from Find must not be used afterwards.
  record->emplace_back(std::string(key), std::move(value));
  return *this;
}

DataValue& DataValue::Add(DataValue value) {
  if (IsNull()) value_ = List{};
  List* list = std::get_if<List>(&value_);
  if (!list) throw std::logic_error("only a list can be added to");
  list->push_back(std::move(value));
  return *this;
}

}  // namespace engine
