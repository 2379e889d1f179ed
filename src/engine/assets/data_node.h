// A read-only view of one value in a data file, for the game's catalogues and tuning files. Each
// typed read checks the value's kind and, when it is wrong, throws an AssetError that names the
// file and the field path, e.g. "data/skins.json, field 'girl[3].coin': expected an integer".
#pragma once

#include "engine/assets/data_value.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DataNode {
 public:
  // A JSON file of the assets folder, e.g. "data/skins.json".
  static DataNode Load(std::string_view relative);
  // JSON text; `source` names it in errors.
  static DataNode Parse(std::string_view text, std::string_view source);
  // The root of a tree that is already built.
  DataNode(DataValue root, std::string source);

  const std::string& Source() const { return *source_; }
  // Where this value sits, e.g. "girl[3].coin"; empty for the root.
  const std::string& Path() const { return path_; }
  const DataValue& Value() const { return *value_; }
  bool IsNull() const { return value_->IsNull(); }

  int Int() const;
  float Float() const;  // an integer reads as a number too
  const std::string& String() const;
  bool Bool() const;
  std::vector<DataNode> Array() const;
  // A record's fields in the file's order.
  std::vector<std::pair<std::string, DataNode>> Object() const;
  size_t Size() const;  // of a list or a record

  // Whether a record has the field with a value other than null.
  bool Has(std::string_view field) const;
  // A field of a record, or an element of a list; throws when there is none.
  DataNode operator[](std::string_view field) const;
  DataNode operator[](size_t index) const;

  // A field read in one step; with a fallback, a missing or null field gives the fallback.
  int Int(std::string_view field) const { return (*this)[field].Int(); }
  float Float(std::string_view field) const { return (*this)[field].Float(); }
  const std::string& String(std::string_view field) const { return (*this)[field].String(); }
  bool Bool(std::string_view field) const { return (*this)[field].Bool(); }
  int Int(std::string_view field, int fallback) const;
  float Float(std::string_view field, float fallback) const;
  std::string String(std::string_view field, std::string_view fallback) const;
  bool Bool(std::string_view field, bool fallback) const;

 private:
  DataNode(std::shared_ptr<const DataValue> root, const DataValue* value,
           std::shared_ptr<const std::string> source, std::string path);
  [[noreturn]] void Fail(std::string_view problem) const;
  const DataValue::Record& Record() const;

  std::shared_ptr<const DataValue> root_;  // keeps the tree alive for as long as any view of it
  const DataValue* value_;
  std::shared_ptr<const std::string> source_;
  std::string path_;
};

}  // namespace engine
