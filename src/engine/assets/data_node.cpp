/*
 * Gives typed, checked access to a DataValue tree through small views. A node holds a shared
 * pointer to the whole tree, a plain pointer to its own value inside it, the source's name and the
 * path walked so far. Stepping into a field or element makes a new node over the same tree with a
 * longer path, so nothing of the data is copied. The typed reads test the value's kind and report
 * a mismatch through Fail, which adds source and path to the error.
 */
#include "engine/assets/data_node.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/data_json.h"
#include "engine/assets/file_cache.h"
#include "engine/core/errors.h"

#include <limits>

namespace engine {

namespace {

// Field "coin" under "girl[3]" gives "girl[3].coin"; under the root, whose path is empty, it gives
// just "coin" with no leading dot.
std::string FieldPath(const std::string& parent, std::string_view field) {
  return parent.empty() ? std::string(field) : parent + "." + std::string(field);
}

}  // namespace

DataNode DataNode::Load(std::string_view relative) {
  std::string text;
  try {
    text = ReadFileBytes(AssetPath(relative));
  } catch (const AssetError&) {
    // The error is thrown anew so that it names the path within the assets folder, as parse errors
    // do, and not the full path on this machine.
    throw AssetError(std::string(relative), "", "cannot be read");
  }
  return Parse(text, relative);
}

DataNode DataNode::Parse(std::string_view text, std::string_view source) {
  return DataNode(ParseJson(text, source), std::string(source));
}

DataNode::DataNode(DataValue root, std::string source) {
  root_ = std::make_shared<const DataValue>(std::move(root));
  // Taken from the shared copy after the move, because value_ must point into the tree that root_
  // keeps alive.
  value_ = root_.get();
  source_ = std::make_shared<const std::string>(std::move(source));
}

DataNode::DataNode(std::shared_ptr<const DataValue> root, const DataValue* value,
                   std::shared_ptr<const std::string> source, std::string path)
    : root_(std::move(root)), value_(value), source_(std::move(source)), path_(std::move(path)) {}

void DataNode::Fail(std::string_view problem) const {
  throw AssetError(*source_, path_, std::string(problem));
}

int DataNode::Int() const {
  const int64_t* number = value_->AsInteger();
  if (!number) Fail("expected an integer");
  // The tree stores 64-bit integers, so 3000000000 is a valid Integer yet is refused here instead
  // of being cut down to 32 bits.
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    Fail("expected an integer of 32 bits");
  }
  return static_cast<int>(*number);
}

// Integers are accepted because a file may say 2 where 2.0 is meant. The result is rounded to
// float precision: 16777217 reads as 16777216.
float DataNode::Float() const {
  if (const double* real = value_->AsReal()) return static_cast<float>(*real);
  if (const int64_t* number = value_->AsInteger()) return static_cast<float>(*number);
  Fail("expected a number");
}

// The reference points into the shared tree, so it stays valid as long as some node of that tree
// exists, even after this one is gone.
const std::string& DataNode::String() const {
  const std::string* text = value_->AsText();
  if (!text) Fail("expected a text");
  return *text;
}

bool DataNode::Bool() const {
  const bool* truth = value_->AsBool();
  if (!truth) Fail("expected true or false");
  return *truth;
}

std::vector<DataNode> DataNode::Array() const {
  const DataValue::List* list = value_->AsList();
  if (!list) Fail("expected a list");
  std::vector<DataNode> elements;
  elements.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    // Each element shares the tree and extends the path: element 0 of "girl" is "girl[0]".
    elements.push_back(
        DataNode(root_, &(*list)[i], source_, path_ + "[" + std::to_string(i) + "]"));
  }
  return elements;
}

const DataValue::Record& DataNode::Record() const {
  const DataValue::Record* record = value_->AsRecord();
  if (!record) Fail("expected a record");
  return *record;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Object() const {
  std::vector<std::pair<std::string, DataNode>> fields;
  // The loop must bind by reference, since the new node keeps the address of the value in the
  // tree.
  for (const auto& [key, value] : Record()) {
    fields.emplace_back(key, DataNode(root_, &value, source_, FieldPath(path_, key)));
  }
  return fields;
}

size_t DataNode::Size() const {
  if (const DataValue::List* list = value_->AsList()) return list->size();
  // Anything that is not a list goes through Record, which throws for values that have no size.
  return Record().size();
}

bool DataNode::Has(std::string_view field) const {
  Record();  // throws when this is no record
  const DataValue* found = value_->Find(field);
  return found && !found->IsNull();
}

// A field that is present but null is returned as a node, and a typed read of it then fails; Has
// reports the same field as absent.
DataNode DataNode::operator[](std::string_view field) const {
  Record();  // a field of anything but a record is a kind error of this value, not a missing field
  const DataValue* found = value_->Find(field);
  if (!found) {
    throw AssetError(*source_, FieldPath(path_, field), "is missing");
  }
  return DataNode(root_, found, source_, FieldPath(path_, field));
}

DataNode DataNode::operator[](size_t index) const {
  const DataValue::List* list = value_->AsList();
  if (!list) Fail("expected a list");
  const std::string path = path_ + "[" + std::to_string(index) + "]";
  if (index >= list->size()) {
    throw AssetError(*source_, path,
                     "is past the end of a list of " + std::to_string(list->size()));
  }
  return DataNode(root_, &(*list)[index], source_, path);
}

// The fallback covers only a missing or null field. A value of the wrong kind still throws, so a
// mistyped entry is not hidden by the default. The three reads below do the same.
int DataNode::Int(std::string_view field, int fallback) const {
  return Has(field) ? Int(field) : fallback;
}

float DataNode::Float(std::string_view field, float fallback) const {
  return Has(field) ? Float(field) : fallback;
}

// Returned by value, unlike the read without a fallback, because the fallback text has no place in
// the tree to refer to.
std::string DataNode::String(std::string_view field, std::string_view fallback) const {
  return Has(field) ? String(field) : std::string(fallback);
}

bool DataNode::Bool(std::string_view field, bool fallback) const {
  return Has(field) ? Bool(field) : fallback;
}

}  // namespace engine
