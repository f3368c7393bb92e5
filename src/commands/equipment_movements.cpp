// Entries, exits and reassignments of equipment. An entry raises the quantity and, when it
// is priced, records its expense; an exit lowers the quantity; a reassignment moves the
// record. Each add and delete writes all its statements in one transaction, so a failure
// part-way leaves no movement without its quantity change or its expense.
#include "commands/dates.hpp"
#include "commands/ids.hpp"
#include "commands/linked_expense.hpp"
#include "commands/material.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"
#include "lib/numbers.hpp"

namespace tiram {
namespace {

constexpr std::string_view kSelectById = "SELECT * FROM equipment_movements WHERE id = ?1";
// Read inside the transaction by both add and delete to check the stock before changing it.
constexpr std::string_view kSelectStock = "SELECT quantity FROM equipment WHERE id = ?1";

// What a movement does to the stock: + quantity for an entry, - quantity for an exit,
// nothing for a reassignment or any other type.
std::int64_t quantity_change(std::string_view movement_type, const OptInt& quantity) {
  // For example, an entry of 5 gives +5 and an exit of 5 gives -5; a missing quantity gives 0
  // either way.
  if (movement_type == "entree") return quantity.value_or(0);
  if (movement_type == "sortie") return -quantity.value_or(0);
  return 0;
}

}  // namespace

Result<std::vector<EquipmentMovement>> list_equipment_movements(DbState& state, const std::string& equipment_id) {
  auto db = state.lock();
  return db::all_rows(
      db->query("SELECT * FROM equipment_movements WHERE equipment_id = ?1 ORDER BY movement_date DESC", equipment_id),
      &EquipmentMovement::from_row);
}

Result<EquipmentMovement> add_equipment_movement(DbState& state, const std::string& equipment_id,
                                                 const std::string& movement_type, OptInt quantity, OptReal unit_price,
                                                 const std::string& movement_date, const OptText& location,
                                                 const OptText& details, const std::string& account,
                                                 const OptText& expense_category) {
  if (auto valid = validate_date(movement_date, "La date du mouvement"); !valid) return fail(valid.error());
  // Only entries and exits need a quantity; a reassignment may come with none.
  const bool counted = movement_type == "entree" || movement_type == "sortie";
  // An entry or exit with no quantity, or a quantity of 0, is refused here.
  if (counted && quantity.value_or(0) <= 0) return fail("La quantité doit être supérieur à zéro.");
  if (auto checked = check_in_range(quantity, "La quantité"); !checked) return fail(checked.error());
  if (auto checked = check_in_range(unit_price, "Le prix unitaire"); !checked) return fail(checked.error());

  auto db = state.lock();
  // The checks read inside the transaction too: one lock of the file for the whole command.
  return db::transaction(*db, [&]() -> Result<EquipmentMovement> {
    const std::int64_t change = quantity_change(movement_type, quantity);
    if (change != 0) {
      auto stock = db::query_one_integer(*db, kSelectStock, equipment_id);
      if (!stock) return fail(stock.error());
      // For example, with 3 in stock an exit of 5 is refused and the message shows both numbers.
      // The next check guards the other direction, where an entry pushes the stock past its
      // allowed range.
      if (movement_type == "sortie" && *stock < *quantity)
        return fail("Quantité insuffisante : " + number_text(*stock) + " en stock, " + number_text(*quantity) +
                    " demandé(s) en sortie.");
      if (auto checked = check_moved_quantity(*stock, change, "La quantité en stock après ce mouvement"); !checked)
        return fail(checked.error());
    }
    // The name feeds the default expense note and the expense category.
    auto name = db::query_one_text(*db, "SELECT name FROM equipment WHERE id = ?1", equipment_id);
    if (!name) return fail(name.error());

    const std::string id = new_id();
    // A missing quantity or unit price counts as 0, so 4 × 45 000 gives 180 000 while an unpriced
    // entry gives 0 and records no expense. An amount is also computed for exits, but only an
    // entry turns it into an expense.
    const double amount = static_cast<double>(quantity.value_or(0)) * unit_price.value_or(0);
    const OptText expense_id = movement_type == "entree" && amount > 0 ? OptText(new_id()) : std::nullopt;
    if (expense_id) {
      // Each factor was range-checked on its own, but their product can still leave the range, so
      // it is checked again.
      if (auto checked = check_in_range(amount, "Le montant de l'entrée (quantité × prix unitaire)"); !checked)
        return fail(checked.error());
    }

    auto inserted = db->run(
        "INSERT INTO equipment_movements (id, equipment_id, movement_type, quantity, unit_price, movement_date, "
        "location, details, transaction_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
        id, equipment_id, movement_type, quantity, unit_price, movement_date, location, details, expense_id);
    if (!inserted) return fail(inserted.error());

    if (expense_id) {
      // When no details are given, the note falls back to "Entrée — " followed by the item's name.
      const std::string note = details ? *details : "Entrée — " + *name;
      const std::string school_year = school_year_of_date(movement_date);
      // The category comes from expense_post, given the item's name and the caller's optional
      // category.
      const std::string category = expense_post(*name, expense_category);
      auto recorded = record_linked_expense(*db, LinkedExpense{.id = *expense_id,
                                                               .school_year = school_year,
                                                               .category = category,
                                                               .amount = amount,
                                                               .date = movement_date,
                                                               .note = note,
                                                               .quantity = static_cast<double>(*quantity),
                                                               .unit_price = unit_price,
                                                               .account = account});
      if (!recorded) return fail(recorded.error());
    }

    // A reassignment's change is always 0, so its quantity never alters the stock. For entries and
    // exits, a location given with the movement is stored on the movement row but does not move
    // the item.
    if (movement_type == "affectation") {
      // A reassignment moves the record; an absent location leaves it where it is.
      if (location) {
        auto moved = db->run("UPDATE equipment SET location = ?2 WHERE id = ?1", equipment_id, *location);
        if (!moved) return fail(moved.error());
      }
    } else if (change != 0) {
      // The update is relative to the stored quantity rather than writing back the value read
      // above.
      auto adjusted = db->run("UPDATE equipment SET quantity = quantity + ?2 WHERE id = ?1", equipment_id, change);
      if (!adjusted) return fail(adjusted.error());
    }
    return db::first_row(db->query(kSelectById, id), &EquipmentMovement::from_row);
  });
}

Result<Null> delete_equipment_movement(DbState& state, const std::string& id) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<Null> {
    auto movement = db::first_row(db->query(kSelectById, id), &EquipmentMovement::from_row);
    if (!movement) return fail(movement.error());
    // The effect is recomputed from the stored type and quantity rather than saved with the
    // movement.
    const std::int64_t effect = quantity_change(movement->movement_type, movement->quantity);
    if (effect != 0) {
      auto stock = db::query_one_integer(*db, kSelectStock, movement->equipment_id);
      if (!stock) return fail(stock.error());
      // Only undoing an entry can be refused: its units may have left the stock since.
      if (*stock < effect)
        return fail("Impossible d'annuler ce mouvement : la quantité passerait sous zéro (" + number_text(*stock) +
                    " en stock, résultat : " + number_text(*stock - effect) + ").");
      // Undoing an exit adds its units back, and this check keeps that sum in range.
      if (auto checked = check_moved_quantity(*stock, -effect, "La quantité en stock après l'annulation"); !checked)
        return fail(checked.error());
      // Subtracting the effect reverses it: undoing an exit of 5 has an effect of -5, so the
      // quantity rises by 5.
      auto reversed =
          db->run("UPDATE equipment SET quantity = quantity - ?2 WHERE id = ?1", movement->equipment_id, effect);
      if (!reversed) return fail(reversed.error());
    }
    auto removed = db->run("DELETE FROM equipment_movements WHERE id = ?1", id);
    if (!removed) return fail(removed.error());
    // Undoing a reassignment changes no quantity and leaves the item's current location as it is.
    return remove_linked_expense(*db, movement->transaction_id);
  });
}

}  // namespace tiram
