// School years, the carry-over into a new year's budget, and the enrolled-students count,
// through the real dispatcher on the real file.
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "lib/json_writer.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// One row for add_operations to insert straight into transactions: its school year, its kind
// ("recette" or "depense" in these cases) and its amount.
struct Operation {
  std::string year, kind;
  double amount;
};

// Runs commands through the dispatcher with the base fixture's helpers, and reads or shapes the
// database directly under the shared state's lock to see what set_current_school_year left behind.
class SchoolYears : public CoreFixture {
 protected:
  // A failed ASSERT here returns from this helper only, but the test is still marked failed.
  void exec(const std::string& sql) {
    auto db = state_->lock();
    auto done = db->exec(sql);
    ASSERT_TRUE(done.has_value()) << done.error();
  }
  // Inserts rows directly rather than through a command. Ids are the year, a dash and a counter
  // that restarts at 1 on each call, e.g. "2024-2025-1", "2024-2025-2".
  void add_operations(const std::vector<Operation>& operations) {
    auto db = state_->lock();
    int n = 0;
    for (const auto& o : operations) {
      auto done = db->run("INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method) "
                          "VALUES (?1, ?2, ?3, 'Divers', ?4, '2024-10-01', 'especes')",
                          o.year + "-" + std::to_string(++n), o.year, o.kind, o.amount);
      ASSERT_TRUE(done.has_value()) << done.error();
    }
  }
  // Selects a year, creating it when new, and returns the settings record the command answers
  // with; json_quote keeps odd year texts valid JSON.
  std::string select(const std::string& year) { return ok("set_current_school_year", R"({"year":)" + json_quote(year) + "}"); }
  // The planned amount of the year's carry-over line, if it has one.
  std::optional<double> carry_over(const std::string& year) {
    auto db = state_->lock();
    auto amount = db::query_one_real(*db,
                                     "SELECT planned_amount FROM budget_lines WHERE school_year = ?1 AND kind = 'recette' "
                                     "AND category = 'Report de l''année précédente'",
                                     year);
    // No matching row becomes nullopt, so tests compare directly with CarryCase::expected.
    if (!amount) return std::nullopt;
    return *amount;
  }
  std::int64_t budget_lines() {
    auto db = state_->lock();
    return db::query_one_integer(*db, "SELECT COUNT(*) FROM budget_lines").value();
  }
  std::string current_year() {
    auto db = state_->lock();
    return db::query_one_text(*db, "SELECT value FROM settings WHERE key = 'current_school_year'").value_or("");
  }
};

// On an empty database the first year has nothing before it, so selecting it creates the year but
// no carry-over line; created_at must be a "YYYY-MM-DD HH:MM:SS" text.
TEST_F(SchoolYears, TheFirstYearIsCreatedSelectedAndListed) {
  EXPECT_EQ(select("2024-2025"), R"({"establishment_name":"","current_school_year":"2024-2025","ia_label":null,)"
                                 R"("ief_label":null,"excel_password":null})");
  EXPECT_EQ(ok("list_school_years"), R"(["2024-2025"])");
  EXPECT_EQ(budget_lines(), 0);
  auto db = state_->lock();
  const auto created = db::query_one_text(*db, "SELECT created_at FROM school_years").value();
  EXPECT_TRUE(std::regex_match(created, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"))) << created;
}

struct CarryCase {
  const char* name;
  std::vector<std::string> earlier_years;  // created first, in this order
  std::vector<Operation> operations;       // then recorded
  std::string new_year;
  std::optional<double> expected;          // the new year's carry-over line
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

class CarryOver : public SchoolYears, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryOver, ANewYearCarriesTheBalanceOfTheEarlierYears) {
  const auto& c = GetParam();
  for (const auto& year : c.earlier_years) select(year);
  add_operations(c.operations);
  // Taken after the earlier years are selected and the operations inserted, so only a line added
  // by selecting the new year is counted.
  const auto lines_before = budget_lines();
  EXPECT_NE(select(c.new_year).find(R"("current_school_year":)" + json_quote(c.new_year)), std::string::npos);
  EXPECT_EQ(carry_over(c.new_year), c.expected);
  EXPECT_EQ(budget_lines(), lines_before + (c.expected ? 1 : 0));
}

// Positive gives 500000 - 350000 = 150000, and Cumulative sums both earlier years, 100000 - 40000
// = 60000. A balance of 0.004 gives no line while 0.01 and -0.01 do, and 700 - 700 = 0 gives none.
// SortsFirst has no created year before "2020-2021" and NoEarlierYear has none at all, so their
// operations carry nothing. The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarryOver,
    ::testing::Values(
        CarryCase{"Positive", {"2024-2025"}, {{"2024-2025", "recette", 500000}, {"2024-2025", "depense", 350000}},
                  "2025-2026", 150000},
        CarryCase{"Negative", {"2024-2025"}, {{"2024-2025", "depense", 20000}}, "2025-2026", -20000},
        CarryCase{"BelowThreshold", {"2024-2025"}, {{"2024-2025", "recette", 0.004}}, "2025-2026", std::nullopt},
        CarryCase{"AtThreshold", {"2024-2025"}, {{"2024-2025", "recette", 0.01}}, "2025-2026", 0.01},
        CarryCase{"AtNegativeThreshold", {"2024-2025"}, {{"2024-2025", "depense", 0.01}}, "2025-2026", -0.01},
        CarryCase{"Balanced", {"2024-2025"}, {{"2024-2025", "recette", 700}, {"2024-2025", "depense", 700}},
                  "2025-2026", std::nullopt},
        CarryCase{"Cumulative",
                  {"2023-2024", "2024-2025"},
                  {{"2023-2024", "recette", 100000}, {"2024-2025", "depense", 40000}},
                  "2025-2026",
                  60000},
        // The previous year is the one sorting just before among the created years: a
        // later, never-created year's operations are not counted.
        CarryCase{"PreviousIsTheCreatedOne",
                  {"2024-2025"},
                  {{"2024-2025", "recette", 1000}, {"2025-2026", "recette", 5000}},
                  "2026-2027",
                  1000},
        CarryCase{"SortsFirst", {"2024-2025"}, {{"2024-2025", "recette", 1000}}, "2020-2021", std::nullopt},
        CarryCase{"NoEarlierYear", {}, {{"2023-2024", "recette", 1000}}, "2024-2025", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// The balance here is 150000, yet the line already present keeps its 999 and is not duplicated.
// The raw INSERT relies on budget_lines having exactly these five columns in this order.
TEST_F(SchoolYears, AnExistingCarryOverLineIsKept) {
  select("2024-2025");
  add_operations({{"2024-2025", "recette", 150000}});
  exec("INSERT INTO budget_lines VALUES ('kept', '2025-2026', 'recette', 'Report de l''année précédente', 999)");
  select("2025-2026");
  EXPECT_EQ(carry_over("2025-2026"), 999);
  EXPECT_EQ(budget_lines(), 1);
}

// 2023-2024 has a balance of 1000 and 2024-2025 sorts after it, yet reselecting an already created
// year adds no line. The created_at forced to a fixed old value shows the year row is not
// rewritten either.
TEST_F(SchoolYears, SelectingAnExistingYearAgainOnlySwitchesTheCurrentYear) {
  select("2023-2024");
  select("2024-2025");
  add_operations({{"2023-2024", "recette", 1000}});
  exec("UPDATE school_years SET created_at = '2000-01-01 00:00:00' WHERE year = '2024-2025'");
  select("2023-2024");
  EXPECT_NE(select("2024-2025").find(R"("current_school_year":"2024-2025")"), std::string::npos);
  EXPECT_EQ(budget_lines(), 0);
  auto db = state_->lock();
  EXPECT_EQ(db::query_one_text(*db, "SELECT created_at FROM school_years WHERE year = '2024-2025'").value(),
            "2000-01-01 00:00:00");
}

// Any text is accepted as a year, even empty or with an apostrophe. The list follows plain text
// order, where "" comes first and digits sort before letters. The last select was of "", so that
// is now the current year.
TEST_F(SchoolYears, AnyYearTextIsListedInTextOrder) {
  for (const char* year : {"2024-2025", "abc", "2023-2024", "l'an 1", ""}) select(year);
  EXPECT_EQ(ok("list_school_years"), R"(["","2023-2024","2024-2025","abc","l'an 1"])");
  EXPECT_EQ(current_year(), "");
}

// A failure at any step leaves nothing of the command: no year, no line, the current year
// unchanged. Once the cause is gone, the same call does the whole work.
TEST_F(SchoolYears, AFailureInTheMiddleLeavesNothingBehind) {
  struct Case {
    const char* name;
    const char* trigger;
  };
  // The first trigger aborts the carry-over insert, which is attempted because 2024-2025 has a
  // balance of 1000. The second aborts the update of the current-year row, which exists once the
  // first select below has run.
  const std::vector<Case> cases = {
      {"carry-over line", "CREATE TRIGGER refuse BEFORE INSERT ON budget_lines "
                          "BEGIN SELECT RAISE(ABORT, 'ligne refusée'); END;"},
      {"settings upsert", "CREATE TRIGGER refuse BEFORE UPDATE ON settings "
                          "WHEN NEW.key = 'current_school_year' BEGIN SELECT RAISE(ABORT, 'ligne refusée'); END;"},
  };
  select("2024-2025");
  add_operations({{"2024-2025", "recette", 1000}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exec(c.trigger);
    // The trigger's message comes back verbatim as the error, and the checks after it show that
    // the new year, its line and the switch were all rolled back.
    EXPECT_EQ(err("set_current_school_year", R"({"year":"2025-2026"})"), "ligne refusée");
    EXPECT_EQ(ok("list_school_years"), R"(["2024-2025"])");
    EXPECT_EQ(current_year(), "2024-2025");
    EXPECT_EQ(budget_lines(), 0);
    exec("DROP TRIGGER refuse");
  }
  // With the triggers dropped, the same call now gives the line of 1000 and makes the year
  // current.
  select("2025-2026");
  EXPECT_EQ(carry_over("2025-2026"), 1000);
  EXPECT_EQ(current_year(), "2025-2026");
}

// The cases share one database and run in order. Before any set the count reads 0; then each
// stored value, including a negative one and one for a year never created, reads back as sent.
TEST_F(SchoolYears, TheEnrolledStudentsCountIsStoredAsGiven) {
  struct Case {
    std::string year;
    std::optional<std::string> set;  // the count sent, if any
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"2024-2025", std::nullopt, R"({"school_year":"2024-2025","enrolled_students_count":0})"},
      {"2024-2025", "850", R"({"school_year":"2024-2025","enrolled_students_count":850})"},
      {"2024-2025", "-5", R"({"school_year":"2024-2025","enrolled_students_count":-5})"},
      {"jamais créée", "9007199254740991",
       R"({"school_year":"jamais créée","enrolled_students_count":9007199254740991})"},
  };
  for (const auto& c : cases) {
    const std::string year = R"("schoolYear":)" + json_quote(c.year);
    if (c.set) {
      EXPECT_EQ(ok("set_enrolled_students_count", "{" + year + R"(,"count":)" + *c.set + "}"), c.expected);
    }
    EXPECT_EQ(ok("get_year_parameters", "{" + year + "}"), c.expected);
  }
  // A fractional count is refused and leaves the previous -5 in place.
  EXPECT_FALSE(call("set_enrolled_students_count", R"({"schoolYear":"2024-2025","count":12.5})").ok);
  EXPECT_EQ(ok("get_year_parameters", R"({"schoolYear":"2024-2025"})"),
            R"({"school_year":"2024-2025","enrolled_students_count":-5})");
  // Neither command creates a school year.
  EXPECT_EQ(ok("list_school_years"), "[]");
}

}  // namespace
}  // namespace tiram::test
