// Argument reading and the bridge's texts, through the real dispatcher.
#include <optional>
#include <string>
#include <vector>

#include "support.hpp"

namespace tiram::test {
namespace {

// The shared fixture, used as is.
class BridgeArgs : public CoreFixture {};

struct ArgCase {
  std::string command;
  std::string args;
  // Empty means the call must not fail while reading its arguments.
  std::string expected;  // the exact error text
};

// Texts follow "invalid args `name` for command `cmd`: reason". 5.0 and -0.0 are floating point
// even though whole, and 1e2 prints as 100.0. 9223372036854775808 is one past the i64 maximum and
// is an invalid integer value. 2^64 is past the u64 range, so it is read as floating point and
// printed as 18446744073709552000.0. An array instead of an object reports the first key as
// missing.
TEST_F(BridgeArgs, RefusesUnreadableArgumentsWithTheExactTexts) {
  const std::vector<ArgCase> cases = {
      {"add_transaction",
       R"({"schoolYear":"2024-2025","kind":"recette","category":"Dons","amount":true})",
       "invalid args `amount` for command `add_transaction`: invalid type: boolean `true`, expected f64"},
      {"add_transaction",
       R"({"schoolYear":"2024-2025","kind":"recette","category":"Dons","amount":"12"})",
       "invalid args `amount` for command `add_transaction`: invalid type: string \"12\", expected f64"},
      {"add_equipment", R"({"category":"Mobilier","name":"Table","quantity":2.5})",
       "invalid args `quantity` for command `add_equipment`: invalid type: floating point `2.5`, expected i64"},
      {"add_equipment", R"({"category":"Mobilier","name":"Table","quantity":5.0})",
       "invalid args `quantity` for command `add_equipment`: invalid type: floating point `5.0`, expected i64"},
      {"add_equipment", R"({"category":"Mobilier","name":"Table","quantity":-0.0})",
       "invalid args `quantity` for command `add_equipment`: invalid type: floating point `-0.0`, expected i64"},
      {"add_equipment", R"({"category":"Mobilier","name":"Table","quantity":1e2})",
       "invalid args `quantity` for command `add_equipment`: invalid type: floating point `100.0`, expected i64"},
      {"add_equipment", R"({"category":"Mobilier","name":"Table","quantity":9223372036854775808})",
       "invalid args `quantity` for command `add_equipment`: invalid value: integer `9223372036854775808`, expected i64"},
      {"add_equipment", R"({"category":"Mobilier","name":"Table","quantity":18446744073709551616})",
       "invalid args `quantity` for command `add_equipment`: invalid type: floating point "
       "`18446744073709552000.0`, expected i64"},
      {"set_enrolled_students_count", R"({"schoolYear":"2024-2025"})",
       "invalid args `count` for command `set_enrolled_students_count`: command set_enrolled_students_count "
       "missing required key count"},
      {"add_finance_category", R"({"kind":"depense","label":"Papier","rubrique":5})",
       "invalid args `rubrique` for command `add_finance_category`: invalid type: integer `5`, expected a string"},
      {"set_establishment_name", R"({"name":null})",
       "invalid args `name` for command `set_establishment_name`: invalid type: null, expected a string"},
      {"set_establishment_name", R"({"name":[1]})",
       "invalid args `name` for command `set_establishment_name`: invalid type: sequence, expected a string"},
      {"set_establishment_name", R"({"name":{"a":1}})",
       "invalid args `name` for command `set_establishment_name`: invalid type: map, expected a string"},
      {"set_establishment_name", R"({"name":-3})",
       "invalid args `name` for command `set_establishment_name`: invalid type: integer `-3`, expected a string"},
      {"set_establishment_name", R"(["not", "an object"])",
       "invalid args `name` for command `set_establishment_name`: command set_establishment_name missing "
       "required key name"},
      {"set_budget_line", R"({"schoolYear":"2024-2025","kind":"depense","category":"Papier","plannedAmount":null})",
       "invalid args `plannedAmount` for command `set_budget_line`: invalid type: null, expected f64"},
      {"set_establishment_name", R"({"name":"a\"b\\c\nd"})", ""},
      // Two bad arguments: only the first in the catalogue's order is reported.
      {"add_transaction", R"({"schoolYear":1,"kind":2})",
       "invalid args `schoolYear` for command `add_transaction`: invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : cases) {
    const auto out = call(c.command, c.args);
    if (c.expected.empty()) {
      // The error, if any, must not begin with "invalid args"; the command may still fail for
      // other reasons.
      EXPECT_TRUE(out.error.rfind("invalid args", 0) != 0) << c.args << " -> " << out.error;
      continue;
    }
    EXPECT_FALSE(out.ok) << c.args;
    EXPECT_EQ(out.error, c.expected) << c.args;
  }
}

TEST_F(BridgeArgs, QuotesStringsWithEscapes) {
  EXPECT_EQ(err("add_stock_movement", R"({"stockItemId":"x","movementType":"achat","quantity":"a\"b\\c\nd"})"),
            "invalid args `quantity` for command `add_stock_movement`: invalid type: string \"a\\\"b\\\\c\\nd\", "
            "expected f64");
}

// Names match exactly: a different case, a trailing space, a missing letter and the empty name are
// all unknown. The text repeats the name as sent, so "" gives "Command  not found" with two
// spaces.
TEST_F(BridgeArgs, UnknownNamesAreNotFoundExactlyAsSent) {
  for (const std::string name : {"Get_settings", "get_settings ", "get_setting", ""}) {
    const auto out = call(name);
    EXPECT_FALSE(out.found);
    EXPECT_EQ(out.error, "Command " + name + " not found");
  }
}

// The limit is 64 levels and the call's envelope object is one of them. So 63 nested arrays reach
// 64 and pass, while 64 arrays make 65 and are refused.
TEST(BridgeNesting, CallsNestedDeeperThanTheLimitAreRefusedBeforeTheyAreRead) {
  const std::optional<std::string> refused = "invalid args: nested deeper than 64 levels";
  const auto call = [](const std::string& args) { return R"({"cmd":"add_transaction","args":)" + args + "}"; };
  const auto arrays = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  std::string objects;
  // 100000 nested objects check that deep input of any bracket kind is refused by counting alone.
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  objects += "1" + std::string(100000, '}');
  struct Case {
    std::string text;
    std::optional<std::string> expected;
  };
  // In "\"[[[\\" the escaped quote does not end the text and the escaped backslash does, so its
  // brackets are not counted. 62 arrays plus the args object plus the envelope make 64 and pass,
  // while 63 arrays after "\\" make 65. Leading stray ']' do not lower the count below zero, and
  // the text goes on to the parser.
  const Case cases[] = {
      {call(arrays(63)), std::nullopt},  // the envelope is the 64th level
      {call(arrays(64)), refused},
      {call(arrays(100000)), refused},
      {call(objects), refused},
      {call(arrays(40)) + call(arrays(40)), std::nullopt},  // levels closed are levels left
      // Brackets inside texts are characters, escaped quotes included.
      {call(R"({"note":")" + std::string(100, '[') + R"("})"), std::nullopt},
      {call(R"({"note":"\"[[[\\","deep":)" + arrays(62) + "}"), std::nullopt},
      {call(R"({"note":"\\","deep":)" + arrays(63) + "}"), refused},
      {std::string(100, ']') + "not json", std::nullopt},  // left to the parser
  };
  // nullopt means the text is not refused here.
  for (const auto& c : cases) EXPECT_EQ(refuse_deep_nesting(c.text), c.expected) << c.text.substr(0, 80);
}

// The catalogue has 55 commands: 4 need the application handle and 5 run without the database.
TEST(BridgeCatalogue, HasTheFiftyFiveCommandsWithTheirHostNeeds) {
  const auto catalogue = command_catalogue();
  ASSERT_EQ(catalogue.size(), 55u);
  int with_app = 0, without_db = 0;
  for (const auto& c : catalogue) {
    with_app += c.needs_app;
    without_db += !c.needs_db;
  }
  EXPECT_EQ(with_app, 4);
  EXPECT_EQ(without_db, 5);
}

}  // namespace
}  // namespace tiram::test
