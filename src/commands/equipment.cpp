// The equipment register: durable goods of the whole establishment, one row per kind and
// condition. Quantities move afterwards through entries and exits, the location through
// reassignments and the last maintenance date through the maintenance history.
#include "commands/dates.hpp"
#include "commands/ids.hpp"
#include "commands/material.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"

namespace tiram {
namespace {

// Used to re-read a row after insert or update, so the caller receives the values as stored rather
// than as passed.
constexpr std::string_view kSelectById = "SELECT * FROM equipment WHERE id = ?1";

// Shared by add and update. A negative quantity gets its own message before the generic range
// check runs, so 0 passes and -1 fails here. The acquisition date is validated only when it is
// present and non-empty; an empty text skips date validation entirely.
Result<Null> check_equipment(std::int64_t quantity, const OptText& acquisition_date) {
  if (quantity < 0) return fail("La quantité ne peut pas être négatif.");
  // check_in_range already yields a Result<Null>, so its failure is returned as is, without
  // rewrapping.
  if (auto checked = check_in_range(quantity, "La quantité"); !checked) return checked;
  if (acquisition_date && !acquisition_date->empty()) return validate_date(*acquisition_date, "La date d'acquisition");
  return Null{};
}

}  // namespace

// Rows come back ordered by category, then name, and the lock is held while the query runs.
Result<JsonText> list_equipment(DbState& state) {
  auto db = state.lock();
  return db::json_rows(db->query("SELECT * FROM equipment ORDER BY category, name"), &Equipment::from_row);
}

Result<Equipment> add_equipment(DbState& state, const std::string& category, const std::string& name,
                                std::int64_t quantity, const OptText& location, const std::string& condition,
                                const OptText& acquisition_date, const std::string& acquisition_mode,
                                const OptText& source, const OptText& notes) {
  // Validation runs before the lock is taken, so rejected input never touches the connection.
  if (auto checked = check_equipment(quantity, acquisition_date); !checked) return fail(checked.error());
  auto db = state.lock();
  // The id is generated here rather than by the database, so the same value can both be inserted
  // and be used for the re-read below.
  const std::string id = new_id();
  auto inserted = db->run(
      "INSERT INTO equipment (id, category, name, quantity, location, state, acquisition_date, acquisition_mode, "
      "source, notes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
      id, category, name, quantity, location, condition, acquisition_date, acquisition_mode, source, notes);
  if (!inserted) return fail(inserted.error());
  return db::first_row(db->query(kSelectById, id), &Equipment::from_row);
}

Result<Equipment> update_equipment(DbState& state, const std::string& id, const std::string& category,
                                   const std::string& name, std::int64_t quantity, const OptText& location,
                                   const std::string& condition, const OptText& acquisition_date,
                                   const std::string& acquisition_mode, const OptText& source,
                                   const OptText& last_maintenance_date, const OptText& notes) {
  if (auto checked = check_equipment(quantity, acquisition_date); !checked) return fail(checked.error());
  auto db = state.lock();
  // Writes last_maintenance_date from the caller's value. The maintenance history's refresh
  // overwrites that value at its next add or delete.
  auto updated = db->run(
      "UPDATE equipment SET category = ?2, name = ?3, quantity = ?4, location = ?5, state = ?6, "
      "acquisition_date = ?7, acquisition_mode = ?8, source = ?9, last_maintenance_date = ?10, notes = ?11 "
      "WHERE id = ?1",
      id, category, name, quantity, location, condition, acquisition_date, acquisition_mode, source,
      last_maintenance_date, notes);
  if (!updated) return fail(updated.error());
  return db::first_row(db->query(kSelectById, id), &Equipment::from_row);
}

Result<Null> delete_equipment(DbState& state, const std::string& id) {
  auto db = state.lock();
  // The expenses are not owned through a foreign key: remove them before the cascade takes
  // the movements and maintenance rows that name them.
  return db::transaction(*db, [&]() -> Result<Null> {
    // Collects the expense ids linked from both movements and maintenance rows; UNION merges them
    // into one list. Rows with no linked expense are filtered out by the NOT NULL conditions.
    auto expenses = db->run(
        "DELETE FROM transactions WHERE id IN ("
        "SELECT transaction_id FROM equipment_movements WHERE equipment_id = ?1 AND transaction_id IS NOT NULL "
        "UNION "
        "SELECT transaction_id FROM equipment_maintenance WHERE equipment_id = ?1 AND transaction_id IS NOT NULL)",
        id);
    if (!expenses) return fail(expenses.error());
    // Both deletes share one transaction, so an error from either statement is returned out of the
    // lambda and no partial delete is reported as success.
    auto removed = db->run("DELETE FROM equipment WHERE id = ?1", id);
    if (!removed) return fail(removed.error());
    return Null{};
  });
}

}  // namespace tiram
