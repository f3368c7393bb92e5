// Purchases, consumption and adjustments of a stock item. Each movement moves the item's
// available quantity at once and never below zero; a priced purchase records its expense
// under the item's school year. Each add and delete writes all its statements in one
// transaction, so a failure part-way leaves no movement without its quantity change or
// its expense.
#include "commands/dates.hpp"
#include "commands/ids.hpp"
#include "commands/linked_expense.hpp"
#include "commands/material.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"
#include "lib/numbers.hpp"

namespace tiram {
namespace {

constexpr std::string_view kSelectById = "SELECT * FROM stock_movements WHERE id = ?1";
constexpr std::string_view kSelectAvailable = "SELECT available_quantity FROM stock_items WHERE id = ?1";
// Adds the delta in SQL rather than writing back the value read earlier. Both run in the same
// transaction, so the result is the same, and the same statement with a negated delta undoes a
// movement.
constexpr std::string_view kApplyDelta =
    "UPDATE stock_items SET available_quantity = available_quantity + ?2 WHERE id = ?1";

// What a movement does to the available quantity: a consumption takes its quantity away,
// every other type adds its (for an adjustment, signed) quantity.
double delta_of(std::string_view movement_type, double quantity) {
  // Only the exact type 'consommation' subtracts: a consumption of 3 gives -3, a purchase of 3
  // gives +3, and an adjustment of -4 gives -4.
  return movement_type == "consommation" ? -quantity : quantity;
}

// What the expense of a purchase needs of its item.
struct ItemHead {
  std::string name;
  std::string school_year;
  static ItemHead from_row(const db::Row& row) { return ItemHead{row.text("name"), row.text("school_year")}; }
};

}  // namespace

Result<std::vector<StockMovement>> list_stock_movements(DbState& state, const std::string& stock_item_id) {
  auto db = state.lock();
  return db::all_rows(
      db->query("SELECT * FROM stock_movements WHERE stock_item_id = ?1 ORDER BY movement_date DESC", stock_item_id),
      &StockMovement::from_row);
}

Result<StockMovement> add_stock_movement(DbState& state, const std::string& stock_item_id,
                                         const std::string& movement_type, double quantity, OptReal unit_price,
                                         const std::string& movement_date, const OptText& note,
                                         const std::string& account, const OptText& expense_category) {
  // An adjustment may be negative but not zero; every other type needs a strictly positive
  // quantity, so a consumption of 0 or -2 is refused here.
  if (movement_type == "ajustement") {
    if (quantity == 0) return fail("La quantité d'un ajustement ne peut pas être nulle.");
  } else if (quantity <= 0) {
    return fail("La quantité doit être supérieur à zéro.");
  }
  if (auto checked = check_in_range(quantity, "La quantité"); !checked) return fail(checked.error());
  if (auto checked = check_in_range(unit_price, "Le prix unitaire"); !checked) return fail(checked.error());
  if (auto valid = validate_date(movement_date, "La date du mouvement"); !valid) return fail(valid.error());

  auto db = state.lock();
  // The checks read inside the transaction too: one lock of the file for the whole command.
  return db::transaction(*db, [&]() -> Result<StockMovement> {
    const double delta = delta_of(movement_type, quantity);
    auto available = db::query_one_real(*db, kSelectAvailable, stock_item_id);
    if (!available) return fail(available.error());
    // With 10 available, a consumption of 12 gives 10 - 12 < 0 and is refused, quoting 10 in stock
    // and 12 requested; a consumption of 10 is accepted and leaves 0.
    if (*available + delta < 0)
      return fail("Quantité disponible insuffisante : " + number_text(*available) + " en stock, " +
                  number_text(-delta) + " demandé(s).");
    // The sum is range-checked as well, since a large purchase can push a valid stock beyond the
    // accepted limit.
    if (auto checked = check_in_range(*available + delta, "La quantité disponible après ce mouvement"); !checked)
      return fail(checked.error());
    auto item = db::first_row(db->query("SELECT name, school_year FROM stock_items WHERE id = ?1", stock_item_id),
                              &ItemHead::from_row);
    if (!item) return fail(item.error());

    const std::string id = new_id();
    // A missing unit price counts as 0. For example, 4 units at 250 give an expense of 1 000; a
    // purchase with no price, or any type other than 'achat', gets no expense and stores a NULL
    // transaction_id.
    const double amount = unit_price.value_or(0) * quantity;
    const OptText expense_id = movement_type == "achat" && amount > 0 ? OptText(new_id()) : std::nullopt;
    if (expense_id) {
      if (auto checked = check_in_range(amount, "Le montant de l'achat (quantité × prix unitaire)"); !checked)
        return fail(checked.error());
    }

    // The movement stores the expense id chosen above, which the delete paths later use to find
    // the expense.
    auto inserted = db->run(
        "INSERT INTO stock_movements (id, stock_item_id, movement_type, quantity, unit_price, movement_date, note, "
        "transaction_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        id, stock_item_id, movement_type, quantity, unit_price, movement_date, note, expense_id);
    if (!inserted) return fail(inserted.error());

    if (expense_id) {
      // A given note is reused for the expense; without one, the note is built from the item's
      // name.
      const std::string expense_note = note ? *note : "Achat — " + item->name;
      const std::string category = expense_post(item->name, expense_category);
      // The expense is filed under the item's school year, not the current one, and copies the
      // movement's date, quantity and unit price.
      auto recorded = record_linked_expense(*db, LinkedExpense{.id = *expense_id,
                                                               .school_year = item->school_year,
                                                               .category = category,
                                                               .amount = amount,
                                                               .date = movement_date,
                                                               .note = expense_note,
                                                               .quantity = quantity,
                                                               .unit_price = unit_price,
                                                               .account = account});
      if (!recorded) return fail(recorded.error());
    }

    auto applied = db->run(kApplyDelta, stock_item_id, delta);
    if (!applied) return fail(applied.error());
    return db::first_row(db->query(kSelectById, id), &StockMovement::from_row);
  });
}

// Undoes a movement: it reverses the movement's effect on the available quantity and deletes the
// movement and its expense, all or nothing.
Result<Null> delete_stock_movement(DbState& state, const std::string& id) {
  auto db = state.lock();
  return db::transaction(*db, [&]() -> Result<Null> {
    // An unknown id fails here with kNoRows before anything is changed.
    auto movement = db::first_row(db->query(kSelectById, id), &StockMovement::from_row);
    if (!movement) return fail(movement.error());
    auto available = db::query_one_real(*db, kSelectAvailable, movement->stock_item_id);
    if (!available) return fail(available.error());
    const double effect = delta_of(movement->movement_type, movement->quantity);
    const double result = *available - effect;
    // Undoing subtracts the movement's effect: with 3 available, deleting a purchase of 5 would
    // leave -2 and is refused, while deleting a consumption of 5 raises the stock to 8.
    if (result < 0)
      return fail("Impossible d'annuler ce mouvement : la quantité disponible (" + number_text(*available) +
                  ") passerait sous zéro (résultat : " + number_text(result) + ").");
    // As when adding, the result must also fit the accepted range, since undoing a consumption
    // raises the stock.
    if (auto checked = check_in_range(result, "La quantité disponible après l'annulation"); !checked)
      return fail(checked.error());
    auto reversed = db->run(kApplyDelta, movement->stock_item_id, -effect);
    if (!reversed) return fail(reversed.error());
    auto removed = db->run("DELETE FROM stock_movements WHERE id = ?1", id);
    if (!removed) return fail(removed.error());
    return remove_linked_expense(*db, movement->transaction_id);
  });
}

}  // namespace tiram
