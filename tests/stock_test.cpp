// Consumable stock items and their movements, with the expenses of priced purchases.
#include "material_fixture.hpp"

namespace tiram::test {
namespace {

// movement builds add_stock_movement arguments with a default date of 2024-10-01 and account
// "caisse". Keys in extra replace or add to these, e.g. movementDate or unitPrice.
class StockCommands : public MaterialFixture {
 protected:
  json movement(const std::string& item, const std::string& type, double quantity, json extra = json::object()) {
    json args = {{"stockItemId", item}, {"movementType", type}, {"quantity", quantity},
                 {"movementDate", "2024-10-01"}, {"account", "caisse"}};
    args.update(extra);
    return args;
  }
};

// With both numbers negative, the planned consumption is reported first. update_stock_item with
// the unknown id "nope" gives the same text, so the checks run before any lookup, and nothing is
// stored.
TEST_F(StockCommands, ItemChecksAndStoresAsSent) {
  const std::pair<json, std::string> refused[] = {
      {{{"plannedConsumption", -1}, {"availableQuantity", -1}}, "La consommation prévue ne peut pas être négatif."},
      {{{"plannedConsumption", 0}, {"availableQuantity", -0.5}}, "La quantité disponible ne peut pas être négatif."},
  };
  for (const auto& [numbers, text] : refused) {
    json args = {{"schoolYear", "2024-2025"}, {"name", "Craie"}};
    args.update(numbers);
    EXPECT_EQ(refuse("add_stock_item", args), text);
    args.erase("schoolYear");
    args["id"] = "nope";
    EXPECT_EQ(refuse("update_stock_item", args), text);
  }
  EXPECT_EQ(count("stock_items"), 0);

  // An empty unit is kept as "" and the integer 0 comes back as 0.0; observations default to null.
  const json added = run("add_stock_item", {{"schoolYear", "2024-2025"}, {"name", "Craie"}, {"unit", ""},
                                            {"plannedConsumption", 2.5}, {"availableQuantity", 0}});
  EXPECT_EQ(added, (json{{"id", added["id"]},
                         {"school_year", "2024-2025"},
                         {"name", "Craie"},
                         {"unit", ""},
                         {"planned_consumption", 2.5},
                         {"available_quantity", 0.0},
                         {"observations", nullptr}}));
  // The update takes no school year and a null unit clears the unit, while the item keeps the year
  // it was added with.
  const json updated = run("update_stock_item", {{"id", added["id"]}, {"name", "Craies"}, {"unit", nullptr},
                                                 {"plannedConsumption", 10}, {"availableQuantity", 4},
                                                 {"observations", "blanches"}});
  EXPECT_EQ(updated["school_year"], "2024-2025");
  EXPECT_TRUE(updated["unit"].is_null());
  EXPECT_EQ(updated["available_quantity"], 4.0);
  EXPECT_EQ(updated["observations"], "blanches");
  // With valid numbers, an unknown id reaches the lookup and fails with the database layer's
  // no-row text.
  EXPECT_EQ(refuse("update_stock_item", {{"id", "nope"}, {"name", "x"}, {"plannedConsumption", 0},
                                         {"availableQuantity", 0}}),
            "Query returned no rows");
}

// Names sort by bytes: uppercase ASCII before lowercase, and "É" (a multi-byte UTF-8 character)
// after both, with duplicates kept. A year without items gives an empty array.
TEST_F(StockCommands, ItemsAreListedPerYearInByteOrder) {
  for (const char* name : {"Éponges", "agrafes", "Zinc", "Zinc"}) add_stock_item("2024-2025", name, 1);
  add_stock_item("2023-2024", "Encre", 1);
  std::vector<std::string> names;
  for (const json& item : run("list_stock_items", {{"schoolYear", "2024-2025"}})) names.push_back(item["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Zinc", "Zinc", "agrafes", "Éponges"}));
  EXPECT_EQ(run("list_stock_items", {{"schoolYear", "2030-2031"}}), json::array());
}

// None of these writes anything, and the item keeps its 3 units. The quantity sign is checked
// before the date, so -1 with an invalid date gets the quantity text. An adjustment may be
// negative but not 0, and -3.5 is checked against the stock like a consumption. An unknown item
// fails on lookup with or without a price.
TEST_F(StockCommands, RefusedMovementsWriteNothing) {
  const std::string item = add_stock_item("2024-2025", "Papier", 3);
  const std::string positive = "La quantité doit être supérieur à zéro.";
  const std::pair<json, std::string> cases[] = {
      {movement(item, "ajustement", 0), "La quantité d'un ajustement ne peut pas être nulle."},
      {movement(item, "achat", 0), positive},
      {movement(item, "achat", -1), positive},
      {movement(item, "consommation", -1, {{"movementDate", "2024-13-01"}}), positive},
      {movement(item, "consommation", 1, {{"movementDate", "2024-13-01"}}), "La date du mouvement invalide."},
      {movement(item, "achat", 1, {{"movementDate", tomorrow()}}),
       "La date du mouvement ne peut pas être dans le futur."},
      {movement(item, "consommation", 5), "Quantité disponible insuffisante : 3 en stock, 5 demandé(s)."},
      {movement(item, "ajustement", -3.5), "Quantité disponible insuffisante : 3 en stock, 3.5 demandé(s)."},
      {movement("nope", "consommation", 1), "Query returned no rows"},
      {movement("nope", "achat", 1, {{"unitPrice", 10}}), "Query returned no rows"},
  };
  for (const auto& [args, text] : cases) EXPECT_EQ(refuse("add_stock_movement", args), text) << args;
  EXPECT_EQ(count("stock_movements"), 0);
  EXPECT_EQ(count("transactions"), 0);
  EXPECT_EQ(available_quantity(item), 3);
}

// Starting from 1: +4 = 5, -2.5 = 2.5, -2.5 = 0, +3 = 3, "Achat" +2 = 5, "don" +1 = 6, then -6 =
// 0. "Achat" differs in case from "achat", so even with a price it records no expense, and neither
// does any other step.
TEST_F(StockCommands, EachTypeMovesTheAvailableQuantity) {
  const std::string item = add_stock_item("2024-2025", "Encre", 1);
  const std::pair<json, double> steps[] = {
      {movement(item, "ajustement", 4), 5},     {movement(item, "consommation", 2.5), 2.5},
      {movement(item, "ajustement", -2.5), 0},  {movement(item, "achat", 3), 3},
      {movement(item, "Achat", 2, {{"unitPrice", 100}}), 5},  // not a purchase: no expense
      {movement(item, "don", 1), 6},            {movement(item, "consommation", 6), 0},
  };
  for (const auto& [args, available] : steps) {
    const json moved = run("add_stock_movement", args);
    EXPECT_EQ(moved["movement_type"], args["movementType"]);
    EXPECT_EQ(moved["quantity"], args["quantity"]);
    EXPECT_TRUE(moved["transaction_id"].is_null());
    EXPECT_EQ(available_quantity(item), available) << args;
  }
  EXPECT_EQ(count("transactions"), 0);
}

// The expense amount is quantity times unit price, 10 × 2500 = 25000, and its year is the item's
// rather than one taken from the movement date. Its method is "especes" while its account follows
// the request. Category and note default to the item name and "Achat — " plus that name.
TEST_F(StockCommands, PricedPurchaseRecordsItsExpenseUnderTheItemsYear) {
  const std::string item = add_stock_item("2024-2025", "Ramettes", 0);
  const json bought = run("add_stock_movement", movement(item, "achat", 10, {{"unitPrice", 2500},
                                                                             {"movementDate", "2025-09-10"},
                                                                             {"account", "banque"}}));
  EXPECT_EQ(bought, (json{{"id", bought["id"]},
                          {"stock_item_id", item},
                          {"movement_type", "achat"},
                          {"quantity", 10.0},
                          {"unit_price", 2500.0},
                          {"movement_date", "2025-09-10"},
                          {"note", nullptr},
                          {"transaction_id", bought["transaction_id"]}}));
  EXPECT_EQ(expense(bought["transaction_id"]), (json{{"school_year", "2024-2025"},
                                                     {"kind", "depense"},
                                                     {"category", "Ramettes"},
                                                     {"amount", 25000.0},
                                                     {"transaction_date", "2025-09-10"},
                                                     {"method", "especes"},
                                                     {"note", "Achat — Ramettes"},
                                                     {"receipt_number", nullptr},
                                                     {"quantity", 10.0},
                                                     {"unit_price", 2500.0},
                                                     {"account", "banque"},
                                                     {"funded_by_category", nullptr}}));
  EXPECT_EQ(available_quantity(item), 10);

  // A sent note replaces the default even when empty. The expense category is trimmed, and a blank
  // one falls back to the item name.
  const std::tuple<json, json, const char*> variants[] = {
      {{{"note", "Facture 12"}}, "Facture 12", "Ramettes"},
      {{{"note", ""}}, "", "Ramettes"},
      {{{"expenseCategory", "  Papier  "}}, "Achat — Ramettes", "Papier"},
      {{{"expenseCategory", "   "}}, "Achat — Ramettes", "Ramettes"},
  };
  for (const auto& [extra, note, category] : variants) {
    json extras = extra;
    extras["unitPrice"] = 5;
    const json e = expense(run("add_stock_movement", movement(item, "achat", 1, extras))["transaction_id"]);
    EXPECT_EQ(e["note"], note) << extra;
    EXPECT_EQ(e["category"], category) << extra;
  }
  // With a missing, zero or negative unit price, a purchase still adds stock but records no
  // expense.
  for (const json& price : {json(), json(0), json(-5)}) {
    const json moved = run("add_stock_movement", movement(item, "achat", 1, {{"unitPrice", price}}));
    EXPECT_TRUE(moved["transaction_id"].is_null()) << price;
  }
}

// 10 are bought and 8 used, leaving 2. Undoing the purchase would give 2 - 10 = -8, so it is
// refused, and the movement and its expense stay.
TEST_F(StockCommands, DeletionsUndoTheirEffectButNeverBelowZero) {
  const std::string item = add_stock_item("2024-2025", "Toner", 0);
  const json bought = run("add_stock_movement", movement(item, "achat", 10, {{"unitPrice", 7.5}}));
  const json used = run("add_stock_movement", movement(item, "consommation", 8));
  EXPECT_EQ(refuse("delete_stock_movement", {{"id", bought["id"]}}),
            "Impossible d'annuler ce mouvement : la quantité disponible (2) passerait sous zéro (résultat : -8).");
  EXPECT_EQ(available_quantity(item), 2);
  EXPECT_EQ(count("stock_movements"), 2);
  EXPECT_FALSE(expense(bought["transaction_id"]).is_null());

  // Undoing the consumption first gives 2 + 8 = 10. Undoing the purchase then reaches 0 and
  // removes its expense, and a second delete finds no movement.
  run("delete_stock_movement", {{"id", used["id"]}});
  EXPECT_EQ(available_quantity(item), 10);
  run("delete_stock_movement", {{"id", bought["id"]}});
  EXPECT_EQ(available_quantity(item), 0);
  EXPECT_TRUE(expense(bought["transaction_id"]).is_null());
  EXPECT_EQ(refuse("delete_stock_movement", {{"id", bought["id"]}}), "Query returned no rows");

  // Undoing a negative adjustment gives the units back; a purchase whose expense was
  // deleted on the finance side still goes.
  run("add_stock_movement", movement(item, "ajustement", 2.5));
  // 0 + 2.5 - 2.5 = 0, and deleting this negative adjustment brings the quantity back to 2.5.
  const json lowered = run("add_stock_movement", movement(item, "ajustement", -2.5));
  run("delete_stock_movement", {{"id", lowered["id"]}});
  EXPECT_EQ(available_quantity(item), 2.5);
  // This purchase raises the quantity to 3.5. Deleting it returns to 2.5 even though its expense
  // row was removed directly.
  const json again = run("add_stock_movement", movement(item, "achat", 1, {{"unitPrice", 10}}));
  exec("DELETE FROM transactions");
  run("delete_stock_movement", {{"id", again["id"]}});
  EXPECT_EQ(available_quantity(item), 2.5);
}

// Movements are ordered by movement date, latest first; an unknown item lists nothing.
TEST_F(StockCommands, MovementsAreListedNewestFirst) {
  const std::string item = add_stock_item("2024-2025", "Savon", 0);
  run("add_stock_movement", movement(item, "achat", 1, {{"movementDate", "2024-10-01"}}));
  run("add_stock_movement", movement(item, "achat", 1, {{"movementDate", "2025-01-15"}}));
  const json listed = run("list_stock_movements", {{"stockItemId", item}});
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["movement_date"], "2025-01-15");
  EXPECT_EQ(run("list_stock_movements", {{"stockItemId", "nope"}}), json::array());
}

// Deleting an item takes all its movements and the expenses of its two priced purchases, leaving 3
// - 2 = 1 transaction, the other item's. Deleting an unknown id also answers null without error.
TEST_F(StockCommands, DeletingAnItemRemovesTheExpensesOfItsPurchases) {
  const std::string gone = add_stock_item("2024-2025", "Encre", 0);
  const std::string kept = add_stock_item("2024-2025", "Papier", 0);
  run("add_stock_movement", movement(gone, "achat", 2, {{"unitPrice", 100}}));
  run("add_stock_movement", movement(gone, "achat", 3, {{"unitPrice", 100}}));
  run("add_stock_movement", movement(gone, "consommation", 1));
  const json other = run("add_stock_movement", movement(kept, "achat", 1, {{"unitPrice", 100}}));
  ASSERT_EQ(count("transactions"), 3);

  EXPECT_TRUE(run("delete_stock_item", {{"id", gone}}).is_null());
  EXPECT_EQ(count("transactions"), 1);
  EXPECT_FALSE(expense(other["transaction_id"]).is_null());
  EXPECT_EQ(count("stock_movements"), 1);
  EXPECT_EQ(count("stock_items"), 1);
  EXPECT_TRUE(run("delete_stock_item", {{"id", "nope"}}).is_null());
}

// A failure in the middle of a command leaves nothing of it.
TEST_F(StockCommands, AFailurePartWayLeavesNothing) {
  const std::string item = add_stock_item("2024-2025", "Craie", 0);
  const json bought = run("add_stock_movement", movement(item, "achat", 4, {{"unitPrice", 100}}));
  // The trigger blocks every expense insert, so the priced purchase fails, and its movement and
  // quantity change are undone with it.
  exec("CREATE TRIGGER no_expense BEFORE INSERT ON transactions BEGIN SELECT RAISE(ABORT, 'journal fermé'); END;");
  EXPECT_EQ(refuse("add_stock_movement", movement(item, "achat", 2, {{"unitPrice", 100}})), "journal fermé");
  EXPECT_EQ(count("stock_movements"), 1);
  EXPECT_EQ(available_quantity(item), 4);

  // Blocking quantity updates makes both a consumption and undoing the purchase fail, and the
  // purchase's expense is kept.
  exec("CREATE TRIGGER frozen BEFORE UPDATE OF available_quantity ON stock_items "
       "BEGIN SELECT RAISE(ABORT, 'stock figé'); END;");
  EXPECT_EQ(refuse("add_stock_movement", movement(item, "consommation", 1)), "stock figé");
  EXPECT_EQ(refuse("delete_stock_movement", {{"id", bought["id"]}}), "stock figé");
  EXPECT_EQ(count("stock_movements"), 1);
  EXPECT_FALSE(expense(bought["transaction_id"]).is_null());

  // Expense deletes are now blocked, so undoing the purchase and deleting the whole item both
  // fail, leaving the quantity and the movement as they were.
  exec("DROP TRIGGER frozen; CREATE TRIGGER keep_expense BEFORE DELETE ON transactions "
       "BEGIN SELECT RAISE(ABORT, 'journal fermé'); END;");
  EXPECT_EQ(refuse("delete_stock_movement", {{"id", bought["id"]}}), "journal fermé");
  EXPECT_EQ(refuse("delete_stock_item", {{"id", item}}), "journal fermé");
  EXPECT_EQ(available_quantity(item), 4);
  EXPECT_EQ(count("stock_movements"), 1);
}

}  // namespace
}  // namespace tiram::test
