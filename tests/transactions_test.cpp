// Income and expense operations, with the rule on expenses that the equipment and stock
// modules created.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/dates.hpp"
#include "finance_support.hpp"

namespace tiram::test {
namespace {

// Same YYYY-MM-DD formatting as the date check expects, used to build dates relative to the local
// clock.
std::string date_text(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return text;
}
std::string today() { return date_text(std::chrono::sys_days(local_today())); }
// Tomorrow is the first day refused as future, so the boundary is tested exactly.
std::string tomorrow() { return date_text(std::chrono::sys_days(local_today()) + std::chrono::days(1)); }

// The school year under which most operations are filed.
constexpr const char* kYear = "2024-2025";

class Transactions : public FinanceFixture {
 protected:
  // The operations filed under one school year, kYear unless another year is given.
  Json list(const std::string& year = kYear) { return value("list_transactions", {{"schoolYear", year}}); }

  // The arguments of update_transaction carrying the stored values of an operation.
  static Json edit_of(const Json& stored) {
    // Maps the stored snake_case fields to update_transaction's camelCase arguments and leaves
    // school_year out, since an update never sends it. An unchanged edit therefore resends exactly
    // the stored values, and each test alters only the keys it checks.
    return Json{{"id", stored["id"]},
                {"kind", stored["kind"]},
                {"category", stored["category"]},
                {"amount", stored["amount"]},
                {"transactionDate", stored["transaction_date"]},
                {"method", stored["method"]},
                {"note", stored["note"]},
                {"receiptNumber", stored["receipt_number"]},
                {"quantity", stored["quantity"]},
                {"unitPrice", stored["unit_price"]},
                {"account", stored["account"]},
                {"fundedByCategory", stored["funded_by_category"]}};
  }
};

// The amount is checked before the date, so a zero amount with an unreadable date still reports
// the amount. The final list shows that no refused call wrote a row.
TEST_F(Transactions, AddRefusesABadAmountOrDateAndWritesNothing) {
  struct Case {
    double amount;
    std::string date, expected;
  };
  const std::vector<Case> cases = {
      {0, "2024-10-01", "Le montant doit être supérieur à zéro."},
      {-5, "2024-10-01", "Le montant doit être supérieur à zéro."},
      {0, "not a date", "Le montant doit être supérieur à zéro."},  // the amount is checked first
      {100, "2024-02-30", "La date invalide."},
      {100, "2023-02-29", "La date invalide."},
      {100, "2024-2-05", "La date invalide."},
      {100, "", "La date invalide."},
      {100, tomorrow(), "La date ne peut pas être dans le futur."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(refusal("add_transaction", operation(kYear, "recette", "Subventions", c.amount, "caisse", c.date)),
              c.expected)
        << c.amount << " " << c.date;
  EXPECT_EQ(list().size(), 0u);
}

// The result has exactly these thirteen keys in this order. The id is 36 characters long, and the
// school year stays the one given even though the date falls in 2022-2023.
TEST_F(Transactions, AddStoresUnderTheGivenYearAndReadsBackEveryField) {
  Json args = operation(kYear, "depense", "Papier", 5000, "banque", "2023-05-10");
  args["method"] = "cheque";
  args["note"] = "  rame A4 ";
  args["receiptNumber"] = "";
  args["quantity"] = 10;
  args["unitPrice"] = 500;
  args["fundedByCategory"] = "Subventions";
  const Json made = value("add_transaction", args);
  std::vector<std::string> keys;
  for (const auto& [key, _] : made.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "school_year", "kind", "category", "amount", "transaction_date",
                                            "method", "note", "receipt_number", "quantity", "unit_price", "account",
                                            "funded_by_category"}));
  EXPECT_EQ(made["id"].get<std::string>().size(), 36u);
  // The date lies in another school year: the operation stays where it was filed.
  EXPECT_EQ(made["school_year"], kYear);
  // The note keeps its spaces and is not trimmed.
  EXPECT_EQ(made["note"], "  rame A4 ");
  // An empty receipt number stays "" rather than becoming null.
  EXPECT_EQ(made["receipt_number"], "");
  // Quantity and unit price are sent as integers and come back as reals.
  EXPECT_EQ(made["quantity"], 10.0);
  EXPECT_EQ(made["unit_price"], 500.0);
  EXPECT_EQ(made["account"], "banque");
  EXPECT_EQ(made["funded_by_category"], "Subventions");
  // Listing returns the same object that add returned.
  EXPECT_EQ(list(), Json::array({made}));

  // Absent optional values read back as null; today and a leap day are accepted.
  const Json plain = value("add_transaction", operation(kYear, "recette", "Dons et legs", 1, "caisse", today()));
  // Every optional key that is left out reads back as null.
  for (const char* key : {"note", "receipt_number", "quantity", "unit_price", "funded_by_category"})
    EXPECT_TRUE(plain[key].is_null()) << key;
  add(operation(kYear, "recette", "Dons et legs", 1, "caisse", "2024-02-29"));
}

// Operations are sorted by date, newest first, within one filed year. The 2023-2024 operation is
// left out although its date is the latest, because the filter uses the filed year and not the
// date.
TEST_F(Transactions, ListsOneYearNewestDateFirst) {
  add(operation(kYear, "recette", "Subventions", 1, "caisse", "2024-11-30"));
  add(operation(kYear, "recette", "Subventions", 2, "caisse", "2025-03-01"));
  add(operation(kYear, "recette", "Subventions", 3, "caisse", "2024-12-15"));
  add(operation("2023-2024", "recette", "Subventions", 4, "caisse", "2025-06-01"));
  std::vector<std::string> dates;
  for (const auto& t : list()) dates.push_back(t["transaction_date"].get<std::string>());
  EXPECT_EQ(dates, (std::vector<std::string>{"2025-03-01", "2024-12-15", "2024-11-30"}));
  // A year with no operations gives an empty array.
  EXPECT_EQ(list("2025-2026"), Json::array());
}

// The row is deleted first so that its id matches nothing. The refusals then come in order: the
// amount first, then the date, and only when both pass the missing row.
TEST_F(Transactions, UpdateRefusalsComeInTheirOrder) {
  const std::string id = add(operation(kYear, "recette", "Subventions", 100));
  ok("delete_transaction", Json{{"id", id}}.dump());
  struct Case {
    double amount;
    std::string date, expected;
  };
  const std::vector<Case> cases = {
      {0, "2024-10-01", "Le montant doit être supérieur à zéro."},  // before the missing row
      {-1, "2024-13-01", "Le montant doit être supérieur à zéro."},
      {10, "2024-13-01", "La date invalide."},
      {10, tomorrow(), "La date ne peut pas être dans le futur."},
      {10, "2024-10-01", "Opération introuvable : elle a peut-être déjà été supprimée."},
  };
  for (const auto& c : cases) {
    Json args = operation(kYear, "recette", "Subventions", c.amount, "caisse", c.date);
    // An update carries no school year, and the id selects the row.
    args.erase("schoolYear");
    args["id"] = id;
    EXPECT_EQ(refusal("update_transaction", args), c.expected) << c.amount << " " << c.date;
  }
}

// Every field but id and school_year is replaced. The school year stays kYear although the new
// date falls in 2022-2023.
TEST_F(Transactions, AnOrdinaryOperationChangesEverythingButItsIdAndYear) {
  const Json stored = value("add_transaction", operation(kYear, "recette", "Subventions", 100));
  Json args = edit_of(stored);
  args["kind"] = "depense";
  args["category"] = "Papier";
  args["amount"] = 2500;
  args["transactionDate"] = "2023-01-15";  // in 2022-2023
  args["method"] = "virement";
  args["note"] = "n";
  args["receiptNumber"] = "R-1";
  args["quantity"] = 5;
  args["unitPrice"] = 500;
  args["account"] = "banque";
  args["fundedByCategory"] = "Subventions";
  const Json updated = value("update_transaction", args);
  const Json expected = {{"id", stored["id"]},
                         {"school_year", kYear},
                         {"kind", "depense"},
                         {"category", "Papier"},
                         {"amount", 2500.0},
                         {"transaction_date", "2023-01-15"},
                         {"method", "virement"},
                         {"note", "n"},
                         {"receipt_number", "R-1"},
                         {"quantity", 5.0},
                         {"unit_price", 500.0},
                         {"account", "banque"},
                         {"funded_by_category", "Subventions"}};
  EXPECT_EQ(updated, expected);
  EXPECT_EQ(list(), Json::array({expected}));
  // Absent optional values clear the stored ones.
  args.erase("note");
  args["quantity"] = nullptr;
  const Json cleared = value("update_transaction", args);
  EXPECT_TRUE(cleared["note"].is_null());
  EXPECT_TRUE(cleared["quantity"].is_null());
}

// An expense written by a module keeps its figures; the rest may change.
class LinkedExpense : public Transactions {
 protected:
  // Adds one stock item s1 and one equipment e1 for the module rows to point at.
  void SetUp() override {
    Transactions::SetUp();
    sql("INSERT INTO stock_items (id, school_year, name) VALUES ('s1', '2024-2025', 'Papier');"
        "INSERT INTO equipment (id, category, name) VALUES ('e1', 'Informatique', 'Ordinateur');");
  }
  // A purchase expense of 10 × 500 pointed to by a row of `table`.
  Json priced_expense(const std::string& table) {
    // Traced through: amount 5000 is 10 × 500. A movement with the same quantity and unit price
    // then points at the new expense through transaction_id, and its id is "m-" followed by the
    // expense id.
    Json args = operation(kYear, "depense", "Papier", 5000);
    args["quantity"] = 10;
    args["unitPrice"] = 500;
    const Json made = value("add_transaction", args);
    const std::string id = made["id"].get<std::string>();
    if (table == "stock_movements")
      sql("INSERT INTO stock_movements (id, stock_item_id, movement_type, quantity, unit_price, movement_date, "
          "transaction_id) VALUES ('m-" +
          id + "', 's1', 'achat', 10, 500, '2024-10-01', '" + id + "')");
    else
      sql("INSERT INTO equipment_movements (id, equipment_id, movement_type, quantity, unit_price, movement_date, "
          "transaction_id) VALUES ('m-" +
          id + "', 'e1', 'entree', 10, 500, '2024-10-01', '" + id + "')");
    return made;
  }
  Json maintenance_expense() {
    // A maintenance expense of 15000 carries no quantity or unit price. Its maintenance row has
    // cost 15000, points at it, and has the id "k-" followed by the expense id.
    const Json made = value("add_transaction", operation(kYear, "depense", "Maintenance/entretien", 15000));
    const std::string id = made["id"].get<std::string>();
    sql("INSERT INTO equipment_maintenance (id, equipment_id, maintenance_date, description, cost, transaction_id) "
        "VALUES ('k-" +
        id + "', 'e1', '2024-10-01', 'Révision', 15000, '" + id + "')");
    return made;
  }
};

// The refusal message names the module that created the expense.
std::string module_refusal(const std::string& module) {
  return "Cette dépense a été créée depuis le module " + module +
         " : son montant se corrige depuis ce module. Vous pouvez ici modifier la date, la catégorie, le compte, le "
         "mode de paiement et la note.";
}

// The same rules are checked for both movement tables.
TEST_F(LinkedExpense, KeepsKindAmountQuantityAndUnitPriceOfAPricedMovement) {
  const std::vector<std::pair<std::string, std::string>> modules = {{"stock_movements", "Stocks"},
                                                                    {"equipment_movements", "Matériel (mouvements)"}};
  for (const auto& [table, module] : modules) {
    const Json stored = priced_expense(table);
    // Refused: each figure changed on its own. The stored row stays as it was.
    const std::vector<std::pair<std::string, Json>> refused = {
        {"amount", 5001},   {"amount", 4999.99},    {"quantity", 11},    {"quantity", nullptr},
        {"unitPrice", 501}, {"unitPrice", nullptr}, {"kind", "recette"}, {"kind", "Depense"}};
    for (const auto& [key, changed] : refused) {
      Json args = edit_of(stored);
      args[key] = changed;
      EXPECT_EQ(refusal("update_transaction", args), module_refusal(module)) << table << " " << key << " " << changed;
    }
    // Allowed: everything else, and figures within a millionth.
    Json args = edit_of(stored);
    // The amount is 0.0000005 above the stored value and the quantity is 0.0000001 above it, both
    // within the millionth allowed.
    args["amount"] = 5000.0000005;
    args["quantity"] = 10.0000001;
    args["category"] = "Encre";
    args["account"] = "banque";
    args["transactionDate"] = "2024-11-02";
    args["method"] = "cheque";
    args["note"] = "corrigé";
    args["receiptNumber"] = "B-7";
    args["fundedByCategory"] = "Subventions";
    const Json updated = value("update_transaction", args);
    EXPECT_EQ(updated["category"], "Encre");
    // A tolerated amount is stored as sent, not snapped back to 5000.
    EXPECT_EQ(updated["amount"], 5000.0000005);
    EXPECT_EQ(updated["account"], "banque");
  }
}

// The stored quantity and unit price are null, so setting either one is a change. A cent more on
// the amount is refused too.
TEST_F(LinkedExpense, AMaintenanceExpenseHasNoQuantityNorUnitPrice) {
  const Json stored = maintenance_expense();
  const std::vector<std::pair<std::string, Json>> refused = {
      {"quantity", 1}, {"unitPrice", 15000}, {"kind", "recette"}, {"amount", 15000.01}};
  for (const auto& [key, changed] : refused) {
    Json args = edit_of(stored);
    args[key] = changed;
    EXPECT_EQ(refusal("update_transaction", args), module_refusal("Matériel (maintenance)")) << key;
  }
  // After the refusals the stored row is exactly as it was created.
  EXPECT_EQ(list()[0], stored);
  Json args = edit_of(stored);
  args["category"] = "Réparations fenêtres";
  args["transactionDate"] = "2024-09-30";
  EXPECT_EQ(value("update_transaction", args)["category"], "Réparations fenêtres");
}

// The expense is pointed to by both a maintenance row and a stock movement, and the message names
// Stocks.
TEST_F(LinkedExpense, StockIsNamedFirstWhenSeveralModulesPointToTheExpense) {
  const Json stored = maintenance_expense();
  const std::string id = stored["id"].get<std::string>();
  sql("INSERT INTO stock_movements (id, stock_item_id, movement_type, quantity, movement_date, transaction_id) "
      "VALUES ('x', 's1', 'achat', 1, '2024-10-01', '" +
      id + "')");
  Json args = edit_of(stored);
  args["amount"] = 1;
  EXPECT_EQ(refusal("update_transaction", args), module_refusal("Stocks"));
}

// Deleting a missing id is not an error: both calls answer null. The stock movement still holds
// the deleted expense's id afterwards.
TEST_F(LinkedExpense, DeletingItLeavesTheMovementHoldingItsId) {
  const Json stored = priced_expense("stock_movements");
  const std::string id = stored["id"].get<std::string>();
  EXPECT_EQ(ok("delete_transaction", Json{{"id", id}}.dump()), "null");
  EXPECT_EQ(ok("delete_transaction", Json{{"id", id}}.dump()), "null");
  EXPECT_EQ(list(), Json::array());
  // The connection is reached through the lock returned by state_, and the lock is held until the
  // end of the test.
  auto db = state_->lock();
  EXPECT_EQ(db::query_one_text(*db, "SELECT transaction_id FROM stock_movements WHERE id = ?1", "m-" + id).value(), id);
}

}  // namespace
}  // namespace tiram::test
