#include <gtest/gtest.h>

#include <limits>

#include "lib/json_writer.hpp"
#include "lib/numbers.hpp"

namespace tiram {
namespace {

TEST(Numbers, MessageTextIsPlainShortestDecimal) {
  const std::pair<double, const char*> cases[] = {
      {5, "5"}, {2.5, "2.5"}, {-2.5, "-2.5"}, {0.1, "0.1"}, {-0.0, "0"}, {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"}, {18446744073709551616.0, "18446744073709552000"}, {150000, "150000"},
      {0.30000000000000004, "0.30000000000000004"}, {123.456, "123.456"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text) << value;
  EXPECT_EQ(number_text(std::int64_t{-42}), "-42");
  EXPECT_EQ(float_text_with_point(5), "5.0");
  EXPECT_EQ(float_text_with_point(2.5), "2.5");
}

TEST(JsonWriter, WritesRecordsAndKeepsTextValid) {
  JsonWriter w;
  w.begin_object();
  w.field("a", std::string("x\"y\n\x01"));
  w.field("n", std::numeric_limits<double>::quiet_NaN());
  w.field("i", std::optional<std::int64_t>{});
  w.field("r", 3.0);
  w.field("list", std::vector<std::string>{"\xff", "\xc3\xa9"});
  w.end_object();
  EXPECT_EQ(w.text(), "{\"a\":\"x\\\"y\\n\\u0001\",\"n\":null,\"i\":null,\"r\":3.0,\"list\":[\"\xEF\xBF\xBD\",\"\xc3\xa9\"]}");
}

}  // namespace
}  // namespace tiram
