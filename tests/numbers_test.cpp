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

// Long texts are scanned eight bytes at a time: every character that needs care is found
// wherever it falls in a block, and plain bytes around it are kept.
TEST(JsonWriter, QuotesEachSpecialCharacterAtEveryPlaceOfALongText) {
  struct Case {
    std::string_view raw;
    std::string_view written;
  };
  const Case cases[] = {
      {"\"", "\\\""},
      {"\\", "\\\\"},
      {"\n", "\\n"},
      {"\x01", "\\u0001"},
      {"\x1f", "\\u001f"},
      {" ", " "},
      {"\x7f", "\x7f"},
      {"\xc3\xa9", "\xc3\xa9"},
      {"\xe2\x82\xac", "\xe2\x82\xac"},
      {"\xff", "\xEF\xBF\xBD"},
      {"\xe2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a cut-off sequence: each byte replaced
  };
  for (const auto& c : cases) {
    for (std::size_t at = 0; at <= 17; ++at) {
      const std::string before(at, 'a'), after(23 - at, 'b');
      const std::string raw = before + std::string(c.raw) + after;
      EXPECT_EQ(json_quote(raw), "\"" + before + std::string(c.written) + after + "\"")
          << "character " << testing::PrintToString(std::string(c.raw)) << " at " << at;
    }
  }
}

}  // namespace
}  // namespace tiram
