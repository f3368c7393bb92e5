// Amounts, quantities, prices and counts beyond what is stored exactly, and the totals they
// would make, are refused before anything is written.
#include <string>
#include <vector>

#include "material_fixture.hpp"

namespace tiram::test {
namespace {

class NumberLimits : public MaterialFixture {
 protected:
  // The live database file as raw bytes. Comparing it before and after a refused call shows that
  // nothing was written.
  std::string live_bytes() { return file_bytes(home_->data_dir() / "tiram.sqlite3"); }
};

// The expected refusal text: the field's label, then the bound 9 007 199 254 740 991. That bound
// is 2^53 − 1, the largest value up to which every integer has an exact double.
std::string beyond(const std::string& label) {
  return label + " sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).";
}

// Each case below must be refused with its field's label, and the database file must stay byte for
// byte the same.
TEST_F(NumberLimits, EveryWriteRefusesNumbersBeyondTheLimitAndWritesNothing) {
  // Chairs and paper get movements to undo. Benches and chalk sit one below the bound. Cupboards
  // and ink start at zero, so only a quantity × price product can cross the bound for them.
  const std::string chairs = add_equipment("Chaises", 5);
  const std::string benches = add_equipment("Bancs", 9007199254740990);
  const std::string paper = add_stock_item("2024-2025", "Papier", 1);
  // The chalk quantity is a double, since available quantities are read back as reals while
  // equipment quantities are integers.
  const std::string chalk = add_stock_item("2024-2025", "Craie", 9007199254740990.0);
  const std::string cupboards = add_equipment("Armoires", 0);
  const std::string ink = add_stock_item("2024-2025", "Encre", 0);
  // An income that gives update_transaction an existing id to point at.
  const std::string operation = run("add_transaction", {{"schoolYear", "2024-2025"},
                                                        {"kind", "recette"},
                                                        {"category", "Dons"},
                                                        {"amount", 1000},
                                                        {"transactionDate", "2024-10-01"},
                                                        {"method", "especes"},
                                                        {"account", "caisse"}})["id"];
  // An exit and a consumption, whose undoing overflows once the stock stands at the top.
  const std::string exit = run("add_equipment_movement", {{"equipmentId", chairs},
                                                          {"movementType", "sortie"},
                                                          {"quantity", 1},
                                                          {"movementDate", "2024-10-01"},
                                                          {"account", "caisse"}})["id"];
  // Both movements are recorded before their items are raised to the bound, so recording them met
  // no limit.
  const std::string used = run("add_stock_movement", {{"stockItemId", paper},
                                                      {"movementType", "consommation"},
                                                      {"quantity", 1},
                                                      {"movementDate", "2024-10-01"},
                                                      {"account", "caisse"}})["id"];
  // With 9007199254740991 stored, undoing the exit or the consumption would give 2^53, one past
  // the bound.
  exec("UPDATE equipment SET quantity = 9007199254740991 WHERE id = '" + chairs + "'");
  exec("UPDATE stock_items SET available_quantity = 9007199254740991 WHERE id = '" + paper + "'");

  // The arguments are raw JSON text, so numbers such as 1e300 or 9223372036854775807 reach the
  // argument parser exactly as written.
  const std::string tx = R"("schoolYear":"2024-2025","kind":"depense","category":"Fournitures",)"
                         R"("transactionDate":"2024-10-01","method":"especes","account":"caisse",)";
  const std::string update = R"("id":")" + operation +
                             R"(","kind":"recette","category":"Dons",)"
                             R"("transactionDate":"2024-10-01","method":"especes","account":"caisse",)";
  // item, stock, equipment and on are the shared member prefixes for the stock item, stock
  // movement, equipment and equipment movement cases.
  const std::string item = R"("schoolYear":"2024-2025","name":"Encre",)";
  const std::string stock = R"("movementDate":"2024-10-01","account":"caisse",)";
  const std::string equipment = R"("category":"Mobilier","name":"Tables","condition":"bon","acquisitionMode":"achat",)";
  // on ends inside the equipmentId string, so each case appends an id and closes the quote itself.
  const std::string on = R"("movementDate":"2024-10-01","account":"caisse","equipmentId":")";
  struct Case {
    const char* command;
    std::string args;  // JSON members, exactly as sent
    std::string label;
  };
  // For 1e8 × 1e8 = 1e16 and 100000000 × 1e9 = 1e17, each factor is within the bound but the
  // product is not. Benches at 9007199254740990 + 5 and chalk at 9007199254740990 + 2 go past it
  // only after the movement. −9007199254740992 shows the bound applies to the absolute value. With
  // both quantity and price beyond, the quantity is the one named. An affectation with no quantity
  // still has its price checked.
  const std::vector<Case> cases = {
      {"add_transaction", tx + R"("amount":1e16)", "Le montant"},
      {"add_transaction", tx + R"("amount":1,"quantity":1e200,"unitPrice":1e200)", "La quantité"},
      {"add_transaction", tx + R"("amount":1,"unitPrice":-1e300)", "Le prix unitaire"},
      {"update_transaction", update + R"("amount":9007199254740992)", "Le montant"},
      {"set_budget_line", R"("schoolYear":"2024-2025","kind":"depense","category":"Fournitures","plannedAmount":1e300)",
       "Le montant prévisionnel"},
      {"add_stock_item", item + R"("plannedConsumption":1e17,"availableQuantity":0)", "La consommation prévue"},
      {"add_stock_item", item + R"("plannedConsumption":0,"availableQuantity":1e308)", "La quantité disponible"},
      {"update_stock_item", R"("id":")" + chalk + R"(","name":"Craie","plannedConsumption":0,"availableQuantity":1e20)",
       "La quantité disponible"},
      {"add_stock_movement", stock + R"("stockItemId":")" + paper + R"(","movementType":"achat","quantity":1e308)",
       "La quantité"},
      {"add_stock_movement",
       stock + R"("stockItemId":")" + ink + R"(","movementType":"achat","quantity":2,"unitPrice":1e300)",
       "Le prix unitaire"},
      {"add_stock_movement",
       stock + R"("stockItemId":")" + ink + R"(","movementType":"achat","quantity":1e8,"unitPrice":1e8)",
       "Le montant de l'achat (quantité × prix unitaire)"},
      {"add_stock_movement", stock + R"("stockItemId":")" + chalk + R"(","movementType":"ajustement","quantity":2)",
       "La quantité disponible après ce mouvement"},
      {"add_stock_movement",
       stock + R"("stockItemId":")" + chalk + R"(","movementType":"ajustement","quantity":-1e300)", "La quantité"},
      {"add_equipment", equipment + R"("quantity":9223372036854775807)", "La quantité"},
      {"update_equipment", R"("id":")" + chairs + R"(",)" + equipment + R"("quantity":9007199254740992)",
       "La quantité"},
      {"add_equipment_movement", on + chairs + R"(","movementType":"entree","quantity":9223372036854775807)",
       "La quantité"},
      {"add_equipment_movement", on + benches + R"(","movementType":"entree","quantity":5)",
       "La quantité en stock après ce mouvement"},
      {"add_equipment_movement", on + benches + R"(","movementType":"entree","quantity":1,"unitPrice":1e16)",
       "Le prix unitaire"},
      {"add_equipment_movement", on + cupboards + R"(","movementType":"entree","quantity":100000000,"unitPrice":1e9)",
       "Le montant de l'entrée (quantité × prix unitaire)"},
      {"add_equipment_movement", on + chairs + R"(","movementType":"affectation","unitPrice":-1e300)",
       "Le prix unitaire"},
      {"add_equipment_maintenance",
       R"("equipmentId":")" + chairs +
           R"(","maintenanceDate":"2024-10-01","description":"Vernis","cost":1e16,)"
           R"("account":"caisse")",
       "Le coût"},
      {"set_enrolled_students_count", R"("schoolYear":"2024-2025","count":9223372036854775807)", "L'effectif inscrit"},
      {"set_enrolled_students_count", R"("schoolYear":"2024-2025","count":-9007199254740992)", "L'effectif inscrit"},
      {"delete_equipment_movement", R"("id":")" + exit + R"(")", "La quantité en stock après l'annulation"},
      {"delete_stock_movement", R"("id":")" + used + R"(")", "La quantité disponible après l'annulation"},
  };
  // One snapshot serves all cases, since none of them may change the file.
  const std::string before = live_bytes();
  for (const auto& c : cases) {
    EXPECT_EQ(err(c.command, "{" + c.args + "}"), beyond(c.label)) << c.command << " " << c.args;
    // Comparing the whole file also catches a partial write left behind by a refused command.
    EXPECT_TRUE(live_bytes() == before) << c.command << " " << c.args;
  }
}

// Exactly 2^53 − 1 is accepted, whether it is reached through a movement (9007199254740990 + 1) or
// given directly as an amount.
TEST_F(NumberLimits, TheLimitItselfIsAccepted) {
  const std::string benches = add_equipment("Bancs", 9007199254740990);
  EXPECT_EQ(run("add_equipment_movement", {{"equipmentId", benches},
                                           {"movementType", "entree"},
                                           {"quantity", 1},
                                           {"movementDate", "2024-10-01"},
                                           {"account", "caisse"}})["quantity"],
            1);
  // The stored equipment quantity is exactly the bound.
  EXPECT_EQ(equipment_quantity(benches), 9007199254740991);
  const std::string chalk = add_stock_item("2024-2025", "Craie", 9007199254740990.0);
  run("add_stock_movement", {{"stockItemId", chalk},
                             {"movementType", "ajustement"},
                             {"quantity", 1},
                             {"movementDate", "2024-10-01"},
                             {"account", "caisse"}});
  // 9007199254740990 + 1 is exact in doubles, as is every integer up to the bound.
  EXPECT_EQ(available_quantity(chalk), 9007199254740991.0);
  // The amount at the bound is stored and comes back unchanged as a double.
  EXPECT_EQ(run("add_transaction", {{"schoolYear", "2024-2025"},
                                    {"kind", "recette"},
                                    {"category", "Dons"},
                                    {"amount", 9007199254740991},
                                    {"transactionDate", "2024-10-01"},
                                    {"method", "especes"},
                                    {"account", "caisse"}})["amount"],
            9007199254740991.0);
}

}  // namespace
}  // namespace tiram::test
