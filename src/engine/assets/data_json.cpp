/*
 * Converts between the JSON library's tree and DataValue by walking each recursively, one case per
 * kind. ParseJson lets the library parse the whole text before FromJson copies it, and turns the
 * library's exceptions into AssetError. The ordered JSON type is what lets the field order survive
 * in both directions.
 */
#include "engine/assets/data_json.h"

#include "engine/core/errors.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

DataValue FromJson(const Json& json) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return json.get<bool>();
    case Json::value_t::number_integer:
      return json.get<int64_t>();
    // The parser gives integers without a minus sign this type, so a plain 5 arrives here and
    // still becomes an Integer. 9223372036854775807 is the last that fits; 9223372036854775808
    // becomes a Real.
    case Json::value_t::number_unsigned: {
      const auto number = json.get<uint64_t>();
      // Past the signed range an integer can only be kept as a real number.
      if (number > static_cast<uint64_t>(INT64_MAX)) return static_cast<double>(number);
      return static_cast<int64_t>(number);
    }
    case Json::value_t::number_float:
      return json.get<double>();
    case Json::value_t::string:
      return json.get<std::string>();
    case Json::value_t::array: {
      DataValue::List list;
      list.reserve(json.size());
      for (const Json& element : json) list.push_back(FromJson(element));
      return list;
    }
    case Json::value_t::object: {
      DataValue::Record record;
      record.reserve(json.size());
      for (const auto& [key, element] : json.items()) record.emplace_back(key, FromJson(element));
      return record;
    }
    // JSON null ends up here and becomes the Null value.
    default:
      return nullptr;
  }
}

Json ToJson(const DataValue& value) {
  switch (value.GetKind()) {
    case DataValue::Kind::Null:
      return nullptr;
    case DataValue::Kind::Bool:
      return *value.AsBool();
    case DataValue::Kind::Integer:
      return *value.AsInteger();
    case DataValue::Kind::Real:
      return *value.AsReal();
    case DataValue::Kind::Text:
      return *value.AsText();
    case DataValue::Kind::List: {
      Json list = Json::array();
      for (const DataValue& element : *value.AsList()) list.push_back(ToJson(element));
      return list;
    }
    case DataValue::Kind::Record: {
      Json record = Json::object();
      // Assignment by key means that a record holding the same key twice is written with one
      // field: the first one's place, the last one's value.
      for (const auto& [key, element] : *value.AsRecord()) record[key] = ToJson(element);
      return record;
    }
  }
  return nullptr;
}

}  // namespace

DataValue ParseJson(std::string_view text, std::string_view source) {
  try {
    return FromJson(Json::parse(text));
  } catch (const Json::exception& error) {
    throw AssetError(std::string(source), "", std::string("is not valid JSON: ") + error.what());
  }
}

std::string WriteJson(const DataValue& value) {
  // Text that is not UTF-8 is written with replacement characters rather than refused.
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
