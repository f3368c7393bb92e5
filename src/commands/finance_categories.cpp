// Finance categories (referred to everywhere by their label) and expense rubriques: the nine
// built-in ones and those the establishment adds, coded R10, R11 ...
#include <cstdint>
#include <limits>

#include "commands/finance.hpp"
#include "commands/ids.hpp"
#include "commands/rows.hpp"
#include "commands/schema.hpp"

namespace tiram {

Result<std::vector<Rubrique>> list_rubriques(DbState& state) {
  auto db = state.lock();
  std::vector<Rubrique> out;
  for (const auto& official : OFFICIAL_RUBRIQUES)
    out.push_back({std::string(official.code), std::string(official.title)});
  // Custom codes sort as texts: R10, R100, R11 ...
  auto custom = db::all_rows(
      db->query("SELECT code, title FROM custom_rubriques ORDER BY code"), +[](const db::Row& row) {
        return Rubrique{row.text("code"), row.text("title")};
      });
  if (!custom) return fail(custom.error());
  out.insert(out.end(), custom->begin(), custom->end());
  return out;
}

Result<Rubrique> add_custom_rubrique(DbState& state, const std::string& title) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<Rubrique> {
    // The highest number in use, numerically (R100 is above R99); none gives 0.
    auto highest =
        db::query_one_integer(*db, "SELECT COALESCE(MAX(CAST(SUBSTR(code, 2) AS INTEGER)), 0) FROM custom_rubriques");
    if (!highest) return fail(highest.error());
    const std::int64_t n = *highest;
    const std::int64_t next = (n >= 10 && n < std::numeric_limits<std::int64_t>::max()) ? n + 1 : 10;
    Rubrique rubrique{"R" + std::to_string(next), title};
    if (auto done = db->run("INSERT INTO custom_rubriques (code, title) VALUES (?1, ?2)", rubrique.code, title); !done)
      return fail(done.error());
    return rubrique;
  });
}

Result<std::vector<FinanceCategory>> list_finance_categories(DbState& state, const OptText& kind) {
  auto db = state.lock();
  return db::all_rows(
      db->query("SELECT * FROM finance_categories WHERE (?1 IS NULL OR kind = ?1) ORDER BY rubrique, label", kind),
      finance_category_from);
}

Result<FinanceCategory> add_finance_category(DbState& state, const std::string& kind, const std::string& label,
                                             const OptText& rubrique) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<FinanceCategory> {
    // One label per kind, whatever its rubrique; LOWER folds the ASCII letters only.
    auto same = db::query_one_integer(
        *db, "SELECT COUNT(*) FROM finance_categories WHERE kind = ?1 AND LOWER(label) = LOWER(?2)", kind, label);
    if (!same) return fail(same.error());
    if (*same > 0) return fail("Une catégorie « " + label + " » existe déjà.");
    const std::string id = new_id();
    if (auto done = db->run("INSERT INTO finance_categories (id, kind, label, rubrique) VALUES (?1, ?2, ?3, ?4)", id,
                            kind, label, rubrique);
        !done)
      return fail(done.error());
    return db::first_row(db->query("SELECT * FROM finance_categories WHERE id = ?1", id), finance_category_from);
  });
}

Result<Null> delete_finance_category(DbState& state, const std::string& id) {
  auto db = state.lock();
  // Operations, budget lines and funding references keep the label: they hold text, not the id.
  if (auto done = db->run("DELETE FROM finance_categories WHERE id = ?1", id); !done) return fail(done.error());
  return Null{};
}

}  // namespace tiram
