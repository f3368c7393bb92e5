// The totals of one school year, and the carry-over of the result of the earlier years.
#include "commands/finance.hpp"
#include "commands/ids.hpp"

namespace tiram {

// One pass over the year's operations through the school-year index. Each account's balance
// is its income sum minus its expense sum; an account that is neither counts in the totals only.
const std::string_view kFinanceSummaryQuery =
    "SELECT "
    "COALESCE(SUM(CASE WHEN kind = 'recette' THEN amount END), 0) AS recettes, "
    "COALESCE(SUM(CASE WHEN kind = 'depense' THEN amount END), 0) AS depenses, "
    "COALESCE(SUM(CASE WHEN kind = 'recette' AND account = 'caisse' THEN amount END), 0) AS recettes_caisse, "
    "COALESCE(SUM(CASE WHEN kind = 'depense' AND account = 'caisse' THEN amount END), 0) AS depenses_caisse, "
    "COALESCE(SUM(CASE WHEN kind = 'recette' AND account = 'banque' THEN amount END), 0) AS recettes_banque, "
    "COALESCE(SUM(CASE WHEN kind = 'depense' AND account = 'banque' THEN amount END), 0) AS depenses_banque "
    "FROM transactions WHERE school_year = ?1";

Result<FinanceSummary> get_finance_summary(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  auto cursor = db->query(kFinanceSummaryQuery, school_year);
  if (!cursor) return fail(cursor.error());
  auto found = cursor->next();
  if (!found) return fail(found.error());
  if (!*found) return fail(std::string(db::kNoRows));
  const auto row = cursor->row();
  FinanceSummary summary;
  summary.total_recettes = row.real("recettes");
  summary.total_depenses = row.real("depenses");
  summary.solde = summary.total_recettes - summary.total_depenses;
  summary.solde_caisse = row.real("recettes_caisse") - row.real("depenses_caisse");
  summary.solde_banque = row.real("recettes_banque") - row.real("depenses_banque");
  return summary;
}

Result<double> recompute_report_a_nouveau(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<double> {
    auto previous = db::query_one_text(*db, "SELECT year FROM school_years WHERE year < ?1 ORDER BY year DESC LIMIT 1",
                                       school_year);
    if (!previous) {
      if (previous.error() == db::kNoRows)
        return fail("Aucune année scolaire antérieure : il n'y a pas de solde à reporter.");
      return fail(previous.error());
    }
    // Operations only, of every year text up to the previous year: the carry-over lines of
    // earlier years are budget lines and never count. Any kind but "recette" is an expense.
    auto balance = db::query_one_real(
        *db,
        "SELECT COALESCE(SUM(CASE WHEN kind = 'recette' THEN amount ELSE -amount END), 0) FROM transactions "
        "WHERE school_year <= ?1",
        *previous);
    if (!balance) return fail(balance.error());
    if (auto done =
            db->run("INSERT INTO budget_lines (id, school_year, kind, category, planned_amount) "
                    "VALUES (?1, ?2, 'recette', ?3, ?4) "
                    "ON CONFLICT(school_year, kind, category) DO UPDATE SET planned_amount = excluded.planned_amount",
                    new_id(), school_year, kCarryOverCategory, *balance);
        !done)
      return fail(done.error());
    return *balance;
  });
}

}  // namespace tiram
