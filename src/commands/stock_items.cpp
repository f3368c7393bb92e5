// The consumable stock of each school year: one item per product, with its planned
// consumption and its available quantity, which the stock movements move afterwards.
#include "commands/ids.hpp"
#include "commands/material.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"

namespace tiram {
namespace {

// Reads an item back by id after a write, so the caller receives the row as stored, defaults
// included.
constexpr std::string_view kSelectById = "SELECT * FROM stock_items WHERE id = ?1";

// Rejects negative values before the range check, so -1 gets its own message; the planned
// consumption is checked first, and the first failure is the one returned.
Result<Null> check_quantities(double planned_consumption, double available_quantity) {
  if (planned_consumption < 0) return fail("La consommation prévue ne peut pas être négatif.");
  if (available_quantity < 0) return fail("La quantité disponible ne peut pas être négatif.");
  if (auto checked = check_in_range(planned_consumption, "La consommation prévue"); !checked) return checked;
  return check_in_range(available_quantity, "La quantité disponible");
}

}  // namespace

// Rows are streamed straight into JSON text, ordered by name within the year.
Result<JsonText> list_stock_items(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  return db::json_rows(db->query("SELECT * FROM stock_items WHERE school_year = ?1 ORDER BY name", school_year),
                      &StockItem::from_row);
}

Result<StockItem> add_stock_item(DbState& state, const std::string& school_year, const std::string& name,
                                 const OptText& unit, double planned_consumption, double available_quantity,
                                 const OptText& observations) {
  // Validation runs before the lock is taken, so a rejected input never waits on the database.
  if (auto checked = check_quantities(planned_consumption, available_quantity); !checked) return fail(checked.error());
  auto db = state.lock();
  const std::string id = new_id();
  auto inserted = db->run(
      "INSERT INTO stock_items (id, school_year, name, unit, planned_consumption, available_quantity, observations) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      id, school_year, name, unit, planned_consumption, available_quantity, observations);
  if (!inserted) return fail(inserted.error());
  return db::first_row(db->query(kSelectById, id), &StockItem::from_row);
}

Result<StockItem> update_stock_item(DbState& state, const std::string& id, const std::string& name, const OptText& unit,
                                    double planned_consumption, double available_quantity,
                                    const OptText& observations) {
  if (auto checked = check_quantities(planned_consumption, available_quantity); !checked) return fail(checked.error());
  auto db = state.lock();
  // Sets available_quantity outright, replacing whatever the movements had brought it to. An id
  // with no row updates nothing, and the read-back then fails with kNoRows.
  auto updated = db->run(
      "UPDATE stock_items SET name = ?2, unit = ?3, planned_consumption = ?4, available_quantity = ?5, "
      "observations = ?6 WHERE id = ?1",
      id, name, unit, planned_consumption, available_quantity, observations);
  if (!updated) return fail(updated.error());
  return db::first_row(db->query(kSelectById, id), &StockItem::from_row);
}

Result<Null> delete_stock_item(DbState& state, const std::string& id) {
  auto db = state.lock();
  // The purchases' expenses are not owned through a foreign key: remove them before the
  // cascade takes the movements that name them.
  return db::transaction(*db, [&]() -> Result<Null> {
    // The subquery reads stock_movements, so it has to run before the item's deletion cascades the
    // movements away; movements without an expense are skipped by the IS NOT NULL test.
    auto expenses = db->run(
        "DELETE FROM transactions WHERE id IN (\n"
        "SELECT transaction_id FROM stock_movements WHERE stock_item_id = ?1 AND transaction_id IS NOT NULL\n"
        ")",
        id);
    if (!expenses) return fail(expenses.error());
    // Deleting the item removes its movements through ON DELETE CASCADE, and an unknown id deletes
    // nothing and still succeeds. Both deletes share the transaction, so a failure here also
    // restores the expenses.
    auto removed = db->run("DELETE FROM stock_items WHERE id = ?1", id);
    if (!removed) return fail(removed.error());
    return Null{};
  });
}

}  // namespace tiram
