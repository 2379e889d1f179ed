/*
 * Checks that JSON text written from a DataValue, or read and written back, keeps its key order
 * and exact bytes, and that a parse failure is reported as an AssetError.
 */
#include "engine/assets/data_json.h"

#include "engine/core/errors.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DataJsonTest, WritesCompactTextInTheCallersKeyOrder) {
  DataValue record;
  // Set returns something that can be chained on, so two keys go in with one statement.
  record.Set("zeta", 1).Set("alpha", DataValue::List{true, nullptr, 2.5, "say \"hi\" ü"});
  record.Set("mid", DataValue::Record{{"b", -3}, {"a", ""}});
  record.Set("zeta", 7);  // replaced where it stands
  EXPECT_EQ(WriteJson(record),
            R"({"zeta":7,"alpha":[true,null,2.5,"say \"hi\" ü"],"mid":{"b":-3,"a":""}})");
}

TEST(DataJsonTest, TextReadAndWrittenBackIsTheSameBytes) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so this text survives only if whole
  // numbers are not read as floating point.
  const std::string texts[] = {
      R"({"idItem":2,"level":1,"owned":[3,1,2],"name":"sofa"})",
      R"([{"z":0.125},{"a":false}])",
      R"({"big":9007199254740993,"neg":-2147483648})",
  };
  for (const std::string& text : texts) EXPECT_EQ(WriteJson(ParseJson(text, "test")), text);
}

TEST(DataJsonTest, TextThatIsNoJsonNamesItsSource) {
  try {
    ParseJson("{\"a\":", "DATALVROOM");
    ADD_FAILURE();
  } catch (const AssetError& error) {
    EXPECT_EQ(error.File(), "DATALVROOM");
  }
}

}  // namespace
}  // namespace engine
