/*
 * Keeps the list of school years, the current year and each year's enrolled count. Switching to a
 * year that does not exist yet creates it and, in the same transaction, carries the running
 * balance of the years sorting before it into its budget as a planned income line. A year already
 * present is switched to without recomputing anything.
 */
#include <cmath>

#include "commands/dates.hpp"
#include "commands/finance_records.hpp"
#include "commands/ids.hpp"
#include "commands/number_limits.hpp"
#include "commands/settings.hpp"
#include "commands/store.hpp"

namespace tiram {
namespace {

// Below this, in absolute value, the earlier years are taken as balanced.
constexpr double kCarryOverThreshold = 0.01;

// A new year's budget opens with the balance of every earlier year, up to the one sorting
// just before it, as a planned income line. A line already there is kept.
Result<Null> carry_over_into(db::Connection& c, const std::string& year) {
  // Years are compared as text, so the previous year is the greatest one that sorts before the new
  // one; with none, as for the first year created, nothing is carried.
  auto previous = db::query_one_text(
      c, "SELECT year FROM school_years WHERE year < ?1 ORDER BY year DESC LIMIT 1", year);
  if (!previous) {
    if (previous.error() == db::kNoRows) return Null{};
    return fail(previous.error());
  }
  // The running balance of every year up to and including the previous one, with income positive
  // and every other kind negative. For example, 500 000 of recettes and 420 000 of other
  // operations give 80 000; a deficit gives a negative amount, which is carried as it is.
  auto balance = db::query_one_real(
      c,
      "SELECT COALESCE(SUM(CASE WHEN kind = 'recette' THEN amount ELSE -amount END), 0) FROM transactions "
      "WHERE school_year <= ?1",
      *previous);
  if (!balance) return fail(balance.error());
  if (std::fabs(*balance) < kCarryOverThreshold) return Null{};
  // The conflict target is the UNIQUE(school_year, kind, category) of budget_lines, so a
  // carry-over line already present for this year keeps its amount.
  auto inserted = c.run(
      "INSERT INTO budget_lines (id, school_year, kind, category, planned_amount) VALUES (?1, ?2, 'recette', ?3, ?4) "
      "ON CONFLICT(school_year, kind, category) DO NOTHING",
      new_id(), year, kCarryOverCategory, *balance);
  if (!inserted) return fail(inserted.error());
  return Null{};
}

}  // namespace

Result<std::vector<std::string>> list_school_years(DbState& state) {
  auto db = state.lock();
  auto cursor = db->query("SELECT year FROM school_years ORDER BY year");
  if (!cursor) return fail(cursor.error());
  std::vector<std::string> years;
  for (;;) {
    auto more = cursor->next();
    if (!more) return fail(more.error());
    if (!*more) return years;
    years.push_back(cursor->row().text("year"));
  }
}

Result<Settings> set_current_school_year(DbState& state, const std::string& year) {
  {
    auto db = state.lock();
    // The year, its carry-over line and the switch are kept together or not at all.
    auto done = db::transaction(*db, [&]() -> Result<Null> {
      const std::string now = local_time_text("%Y-%m-%d %H:%M:%S");
      auto created = db->run("INSERT OR IGNORE INTO school_years (year, created_at) VALUES (?1, ?2)", year, now);
      if (!created) return fail(created.error());
      // INSERT OR IGNORE reports one changed row only when the year is new, so the carry-over is
      // computed once, at creation; later operations in earlier years do not update it.
      if (*created == 1) {
        if (auto carried = carry_over_into(*db, year); !carried) return carried;
      }
      return put_setting(*db, "current_school_year", year);
    });
    if (!done) return fail(done.error());
  }
  // The inner scope drops the hold before get_settings takes its own.
  return get_settings(state);
}

Result<YearParameters> get_year_parameters(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  auto count = db::query_one_integer(
      *db, "SELECT enrolled_students_count FROM year_parameters WHERE school_year = ?1", school_year);
  // A year with no parameters row reads as zero enrolled students; any other read error is passed
  // on.
  if (!count) {
    if (count.error() != db::kNoRows) return fail(count.error());
    return YearParameters{school_year, 0};
  }
  return YearParameters{school_year, *count};
}

Result<YearParameters> set_enrolled_students_count(DbState& state, const std::string& school_year,
                                                   std::int64_t count) {
  if (auto checked = check_in_range(count, "L'effectif inscrit"); !checked) return fail(checked.error());
  auto db = state.lock();
  auto done = db->run(
      "INSERT INTO year_parameters (school_year, enrolled_students_count) VALUES (?1, ?2) "
      "ON CONFLICT(school_year) DO UPDATE SET enrolled_students_count = excluded.enrolled_students_count",
      school_year, count);
  if (!done) return fail(done.error());
  return YearParameters{school_year, count};
}

}  // namespace tiram
