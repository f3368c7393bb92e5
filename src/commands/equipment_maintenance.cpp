// The maintenance history of an equipment item. A cost above zero records its expense
// under "Maintenance/entretien"; the item's last maintenance date follows the history
// after every add and delete. Each add and delete runs in one transaction.
#include "commands/dates.hpp"
#include "commands/ids.hpp"
#include "commands/linked_expense.hpp"
#include "commands/material.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"

namespace tiram {
namespace {

// Read by add to return the new row, and by delete to learn the row's equipment and expense before
// it is removed.
constexpr std::string_view kSelectById = "SELECT * FROM equipment_maintenance WHERE id = ?1";

}  // namespace

// Takes a bare connection because callers already hold the lock and an open transaction. MAX over
// the remaining history sets the item's date; once no maintenance rows are left, MAX yields NULL
// and the date is cleared.
Result<Null> refresh_last_maintenance_date(db::Connection& c, const std::string& equipment_id) {
  auto refreshed = c.run(
      "UPDATE equipment SET last_maintenance_date = "
      "(SELECT MAX(maintenance_date) FROM equipment_maintenance WHERE equipment_id = ?1) WHERE id = ?1",
      equipment_id);
  if (!refreshed) return fail(refreshed.error());
  return Null{};
}

Result<std::vector<EquipmentMaintenance>> list_equipment_maintenance(DbState& state, const std::string& equipment_id) {
  auto db = state.lock();
  // Newest maintenance first.
  return db::all_rows(
      db->query("SELECT * FROM equipment_maintenance WHERE equipment_id = ?1 ORDER BY maintenance_date DESC",
                equipment_id),
      &EquipmentMaintenance::from_row);
}

Result<EquipmentMaintenance> add_equipment_maintenance(DbState& state, const std::string& equipment_id,
                                                       const std::string& maintenance_date,
                                                       const std::string& description, OptReal cost,
                                                       const std::string& account) {
  if (auto valid = validate_date(maintenance_date, "La date de maintenance"); !valid) return fail(valid.error());
  // A cost is optional. A cost of zero is accepted here but creates no expense further down.
  if (cost && *cost < 0) return fail("Le coût ne peut pas être négatif.");
  if (auto checked = check_in_range(cost, "Le coût"); !checked) return fail(checked.error());

  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<EquipmentMaintenance> {
    // The item's name is fetched before any insert, because it is needed for the expense note. A
    // failed lookup therefore leaves nothing written.
    auto name = db::query_one_text(*db, "SELECT name FROM equipment WHERE id = ?1", equipment_id);
    if (!name) return fail(name.error());
    const std::string id = new_id();
    // An expense id is created only for a cost above zero; with no cost or a cost of 0,
    // transaction_id is stored as NULL.
    const OptText expense_id = cost && *cost > 0 ? OptText(new_id()) : std::nullopt;

    auto inserted = db->run(
        "INSERT INTO equipment_maintenance (id, equipment_id, maintenance_date, description, cost, transaction_id) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        id, equipment_id, maintenance_date, description, cost, expense_id);
    if (!inserted) return fail(inserted.error());
    if (expense_id) {
      const std::string school_year = school_year_of_date(maintenance_date);
      // Builds a note such as "Bloc A — Révision", which ties the expense back to the item and the
      // work done.
      const std::string note = *name + " — " + description;
      auto recorded = record_linked_expense(*db, LinkedExpense{.id = *expense_id,
                                                               .school_year = school_year,
                                                               .category = "Maintenance/entretien",
                                                               .amount = *cost,
                                                               .date = maintenance_date,
                                                               .note = note,
                                                               .quantity = std::nullopt,
                                                               .unit_price = std::nullopt,
                                                               .account = account});
      if (!recorded) return fail(recorded.error());
    }
    // Runs after the insert, so the new date takes part in the MAX.
    if (auto refreshed = refresh_last_maintenance_date(*db, equipment_id); !refreshed) return fail(refreshed.error());
    return db::first_row(db->query(kSelectById, id), &EquipmentMaintenance::from_row);
  });
}

Result<Null> delete_equipment_maintenance(DbState& state, const std::string& id) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<Null> {
    // The row is read before deletion because its equipment_id and transaction_id are still needed
    // after it is gone.
    auto row = db::first_row(db->query(kSelectById, id), &EquipmentMaintenance::from_row);
    if (!row) return fail(row.error());
    auto removed = db->run("DELETE FROM equipment_maintenance WHERE id = ?1", id);
    if (!removed) return fail(removed.error());
    if (auto gone = remove_linked_expense(*db, row->transaction_id); !gone) return fail(gone.error());
    // Refreshing last ensures the deleted date no longer counts; if it was the latest, the next
    // most recent date takes its place.
    return refresh_last_maintenance_date(*db, row->equipment_id);
  });
}

}  // namespace tiram
