// The shared store helpers: the date check, the school year of a date, the one-value
// queries and transactions on a real connection.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/dates.hpp"
#include "commands/db.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// Formats a day as zero-padded YYYY-MM-DD, the one shape validate_date accepts, so cases can be
// built around today. For example, the fifth of February 2024 becomes "2024-02-05". The 16-byte
// buffer holds the ten characters of a four-digit year plus the terminating NUL.
std::string date_text(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd(day);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buffer;
}

// The cases cover both leap-year exceptions (2000 accepted, 1900 refused), a day past the month's
// end, months 0 and 13, an unpadded month, surrounding spaces, another separator, another field
// order, the empty string, and days after today.
TEST(Dates, ValidateDateReadsRealCalendarDaysUpToToday) {
  // Today comes from local_today, so the accepted today and the refused tomorrow stay exact
  // whatever day the test runs.
  const auto today = std::chrono::sys_days(local_today());
  struct Case {
    std::string date;
    std::string error;  // "" when accepted
  };
  const std::vector<Case> cases = {
      {"2024-02-29", ""},
      {"2000-02-29", ""},
      {date_text(today), ""},
      {"2023-02-29", "La date invalide."},
      {"1900-02-29", "La date invalide."},
      {"2024-04-31", "La date invalide."},
      {"2024-13-01", "La date invalide."},
      {"2024-00-10", "La date invalide."},
      {"2024-2-05", "La date invalide."},
      {" 2024-02-05", "La date invalide."},
      {"2024-02-05 ", "La date invalide."},
      {"2024/02/05", "La date invalide."},
      {"05-02-2024", "La date invalide."},
      {"", "La date invalide."},
      {date_text(today + std::chrono::days(1)), "La date ne peut pas être dans le futur."},
      {"9999-12-31", "La date ne peut pas être dans le futur."},
  };
  // A success maps to "", so one comparison checks acceptances and refusals alike. The date is
  // quoted in the failure output so that leading or trailing spaces stay visible.
  for (const auto& c : cases) {
    const auto result = validate_date(c.date, "La date");
    EXPECT_EQ(result ? std::string() : result.error(), c.error) << "'" << c.date << "'";
  }
  // The label passed in is the start of every message: here "La date d'acquisition" followed by "
  // invalide.".
  EXPECT_EQ(validate_date("2023-02-29", "La date d'acquisition").error(), "La date d'acquisition invalide.");
}

// A date up to 31 July belongs to the year that began the previous August, and from 1 August on it
// belongs to the new year. For example, 2025-07-31 gives 2024-2025 and 2025-08-01 gives 2025-2026.
TEST(Dates, TheSchoolYearStartsOnTheFirstOfAugust) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2025-07-31", "2024-2025"}, {"2025-08-01", "2025-2026"}, {"2024-12-31", "2024-2025"},
      {"2025-01-01", "2024-2025"}, {"2024-02-29", "2023-2024"},
  };
  for (const auto& [date, year] : cases) EXPECT_EQ(school_year_of_date(date), year) << date;
}

// The error of a failed result, "" for a value.
template <class T>
std::string error_of(const Result<T>& result) {
  return result ? std::string() : result.error();
}

// Each test gets its own in-memory connection and a two-row table with one column per storage
// type, where n is NULL in both rows.
class OneValueQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = db::Connection::open_memory();
    // ASSERT in SetUp ends the test before any test body uses an unopened c.
    ASSERT_TRUE(opened.has_value());
    c = std::move(*opened);
    // Both statements run in one exec call.
    ASSERT_TRUE(c.exec("CREATE TABLE t (i INTEGER, r REAL, s TEXT, n TEXT);"
                       "INSERT INTO t VALUES (5, 5.0, 'cinq', NULL), (6, 6.5, 'six', NULL);")
                    .has_value());
  }
  db::Connection c;
};

// The only conversion allowed is an integer read as a real. Every other mismatch, and NULL, is
// refused.
TEST_F(OneValueQueries, AcceptOnlyTheirStorageTypes) {
  EXPECT_EQ(db::query_one_real(c, "SELECT i FROM t").value(), 5.0);  // an integer widens
  EXPECT_EQ(db::query_one_real(c, "SELECT r FROM t").value(), 5.0);
  EXPECT_EQ(db::query_one_integer(c, "SELECT i FROM t").value(), 5);
  EXPECT_EQ(db::query_one_text(c, "SELECT s FROM t").value(), "cinq");

  // Each refusal must carry an error, and that error must differ from kNoRows, so a wrong type is
  // never reported as an empty result.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"integer of a real", error_of(db::query_one_integer(c, "SELECT r FROM t"))},
      {"integer of a text", error_of(db::query_one_integer(c, "SELECT s FROM t"))},
      {"integer of NULL", error_of(db::query_one_integer(c, "SELECT n FROM t"))},
      {"real of a text", error_of(db::query_one_real(c, "SELECT s FROM t"))},
      {"real of NULL", error_of(db::query_one_real(c, "SELECT n FROM t"))},
      {"text of an integer", error_of(db::query_one_text(c, "SELECT i FROM t"))},
      {"text of NULL", error_of(db::query_one_text(c, "SELECT n FROM t"))},
  };
  for (const auto& [name, error] : refused) {
    EXPECT_NE(error, "") << name;
    EXPECT_NE(error, db::kNoRows) << name;
  }
}

// Only the first row is read: with ORDER BY i DESC the 'six' row comes first. ?1 takes a text or
// an integer argument, and no match gives the no-rows error for every value type.
TEST_F(OneValueQueries, TakeTheFirstRowOrFailWithNoRows) {
  EXPECT_EQ(db::query_one_text(c, "SELECT s FROM t ORDER BY i DESC").value(), "six");
  EXPECT_EQ(db::query_one_integer(c, "SELECT i FROM t WHERE s = ?1", "six").value(), 6);
  EXPECT_EQ(db::query_one_text(c, "SELECT s FROM t WHERE i = ?1", 7).error(), "Query returned no rows");
  EXPECT_EQ(db::query_one_real(c, "SELECT r FROM t WHERE i = ?1", 7).error(), "Query returned no rows");
  // An empty text is bound as text, never as NULL.
  EXPECT_EQ(db::query_one_text(c, "SELECT ?1", std::string_view()).value(), "");
  // The statement stays usable after a query that stopped at its first row.
  EXPECT_EQ(db::query_one_text(c, "SELECT s FROM t ORDER BY i DESC").value(), "six");
}

// rows counts the table. failing inserts a row with i = 1 and then fails, so its transaction must
// take that row back out.
TEST_F(OneValueQueries, TransactionsKeepAllOrNothing) {
  const auto rows = [&] { return db::query_one_integer(c, "SELECT COUNT(*) FROM t").value(); };
  const auto failing = [&]() -> Result<Null> {
    if (auto done = c.run("INSERT INTO t (i) VALUES (1)"); !done) return fail(done.error());
    return fail("arrêt");
  };
  // The body's own error becomes the transaction's error, the count stays at 2, and no transaction
  // is left open.
  EXPECT_EQ(db::transaction(c, failing).error(), "arrêt");
  EXPECT_EQ(rows(), 2);
  EXPECT_FALSE(c.in_transaction());

  // A failing inner step inside an outer one undoes only itself.
  auto outer = db::transaction(c, [&]() -> Result<Null> {
    if (auto done = c.run("INSERT INTO t (i) VALUES (2)"); !done) return fail(done.error());
    EXPECT_FALSE(db::transaction(c, failing).has_value());
    return Null{};
  });
  EXPECT_TRUE(outer.has_value());
  // The two starting rows plus the outer row make 3, while the inner row with i = 1 is gone.
  EXPECT_EQ(rows(), 3);
  EXPECT_EQ(db::query_one_integer(c, "SELECT COUNT(*) FROM t WHERE i = 1").value(), 0);
  EXPECT_FALSE(c.in_transaction());
}

}  // namespace
}  // namespace tiram::test
