#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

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

// The window carries answers in plain ASCII: each character beyond it becomes its escape,
// wherever it falls in an eight-byte block, and the text reads back as the same value.
TEST(JsonWriter, AsciiFormEscapesEveryWideCharacterAndReadsBackTheSame) {
  struct Case {
    std::string_view raw;
    std::string_view ascii;
  };
  const Case cases[] = {
      {"\xc3\xa9", "\\u00e9"},                   // é
      {"\xc2\xb0", "\\u00b0"},                   // °
      {"\xe2\x80\x94", "\\u2014"},               // the dash —
      {"\xf0\x9f\x98\x80", "\\ud83d\\ude00"},    // beyond U+FFFF: a surrogate pair
      {"\x7f", "\x7f"},
      {"\xff", "\\ufffd"},
  };
  for (const auto& c : cases) {
    for (std::size_t at = 0; at <= 17; ++at) {
      const std::string before = "[\"" + std::string(at, 'a'), after = std::string(23 - at, 'b') + "\"]";
      std::string out;
      append_ascii_json(out, before + std::string(c.raw) + after);
      EXPECT_EQ(out, before + std::string(c.ascii) + after)
          << "character " << testing::PrintToString(std::string(c.raw)) << " at " << at;
    }
  }
  JsonWriter w;
  w.begin_array();
  w.string("Achat de fournitures pour les classes de 3e \xe2\x80\x94 facture n\xc2\xb0 1274 \xf0\x9f\x93\x9a");
  w.string("Frais d'inscription (3 000 \xc3\xa0 5 000 FCFA)");
  w.end_array();
  std::string ascii;
  append_ascii_json(ascii, w.text());
  EXPECT_TRUE(std::all_of(ascii.begin(), ascii.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
  EXPECT_EQ(nlohmann::json::parse(ascii), nlohmann::json::parse(w.text()));
}

}  // namespace
}  // namespace tiram
