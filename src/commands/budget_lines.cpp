// Planned amounts of a school year, one line per kind and category label, and their
// comparison with the year's operations.
#include "commands/finance.hpp"
#include "commands/ids.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"

namespace tiram {

// The lines are sorted by kind, then category. A year with no lines gives an empty list.
Result<JsonText> list_budget_lines(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  return db::json_rows(
      db->query("SELECT * FROM budget_lines WHERE school_year = ?1 ORDER BY kind, category", school_year),
      budget_line_from);
}

Result<BudgetLine> set_budget_line(DbState& state, const std::string& school_year, const std::string& kind,
                                   const std::string& category, double planned_amount) {
  // A negative amount is refused before the range check, with its own message.
  if (planned_amount < 0) return fail("Le montant prévisionnel ne peut pas être négatif.");
  if (auto checked = check_in_range(planned_amount, "Le montant prévisionnel"); !checked) return fail(checked.error());
  auto db = state.lock();
  // The upsert and the read-back run in one transaction, under the state's lock.
  return db::transaction(*db, [&]() -> Result<BudgetLine> {
    // An existing line keeps its id and takes the new amount.
    if (auto done =
            db->run("INSERT INTO budget_lines (id, school_year, kind, category, planned_amount) "
                    "VALUES (?1, ?2, ?3, ?4, ?5) "
                    "ON CONFLICT(school_year, kind, category) DO UPDATE SET planned_amount = excluded.planned_amount",
                    new_id(), school_year, kind, category, planned_amount);
        !done)
      return fail(done.error());
    // The row is read back by its unique key, not by the generated id, because after an update it
    // keeps its earlier id.
    return db::first_row(db->query("SELECT * FROM budget_lines WHERE school_year = ?1 AND kind = ?2 AND category = ?3",
                                   school_year, kind, category),
                         budget_line_from);
  });
}

// An unknown id deletes nothing and still succeeds.
Result<Null> delete_budget_line(DbState& state, const std::string& id) {
  auto db = state.lock();
  if (auto done = db->run("DELETE FROM budget_lines WHERE id = ?1", id); !done) return fail(done.error());
  return Null{};
}

// A SUM over no operations is NULL, so COALESCE makes actual_amount 0 for a line with no matching
// operation. Every matching amount is added as stored.
Result<JsonText> get_budget_summary(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  // Only existing lines give rows; kind and category must match exactly.
  return db::json_rows(
      db->query("SELECT b.kind as kind, b.category as category, b.planned_amount as planned_amount, "
                "COALESCE((SELECT SUM(t.amount) FROM transactions t WHERE t.school_year = b.school_year "
                "AND t.kind = b.kind AND t.category = b.category), 0) as actual_amount "
                "FROM budget_lines b WHERE b.school_year = ?1 ORDER BY b.kind, b.category",
                school_year),
      budget_summary_row_from);
}

}  // namespace tiram
