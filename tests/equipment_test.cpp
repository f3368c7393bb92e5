// The equipment register, its movements and its maintenance, with their linked expenses.
#include "material_fixture.hpp"

namespace tiram::test {
namespace {

// Argument builders shared by the equipment tests.
class EquipmentCommands : public MaterialFixture {
 protected:
  // Builds a dated entry paid from the cash account. Keys in extra replace the defaults, so one
  // call can change the type, date or account, or add a quantity and price.
  json entry(const std::string& equipment_id, json extra) {
    json args = {{"equipmentId", equipment_id}, {"movementType", "entree"}, {"movementDate", "2024-08-01"},
                 {"account", "caisse"}};
    args.update(extra);
    return args;
  }
  // An unpriced movement of the given type and quantity.
  json movement(const std::string& equipment_id, const std::string& type, std::int64_t quantity) {
    return entry(equipment_id, {{"movementType", type}, {"quantity", quantity}});
  }
  // A maintenance record with a fixed description. cost may be a number or null.
  json maintenance(const std::string& equipment_id, const std::string& date, json cost) {
    return {{"equipmentId", equipment_id}, {"maintenanceDate", date}, {"description", "Révision"},
            {"cost", cost}, {"account", "caisse"}};
  }
};

TEST_F(EquipmentCommands, PricedEntryRecordsItsExpenseRaisesTheStockAndReadsBack) {
  const std::string id = add_equipment("Chaises", 2);
  // The category arrives padded with spaces and a tab and is stored trimmed.
  const json moved = run("add_equipment_movement",
                         entry(id, {{"quantity", 4}, {"unitPrice", 25000}, {"account", "banque"},
                                    {"expenseCategory", "  Tables-bancs \t"}}));
  EXPECT_EQ(moved["equipment_id"], id);
  EXPECT_EQ(moved["movement_type"], "entree");
  EXPECT_EQ(moved["quantity"], 4);
  EXPECT_EQ(moved["unit_price"], 25000.0);
  EXPECT_EQ(moved["movement_date"], "2024-08-01");
  EXPECT_TRUE(moved["location"].is_null() && moved["details"].is_null());
  ASSERT_TRUE(moved["transaction_id"].is_string());

  // Amount 4 × 25000 = 100000. The school year 2024-2025 follows from the August date, and the
  // note joins the movement type and the equipment name. The method is especes although the
  // request names none, while the account follows the request.
  EXPECT_EQ(expense(moved["transaction_id"]), (json{{"school_year", "2024-2025"},
                                                    {"kind", "depense"},
                                                    {"category", "Tables-bancs"},
                                                    {"amount", 100000.0},
                                                    {"transaction_date", "2024-08-01"},
                                                    {"method", "especes"},
                                                    {"note", "Entrée — Chaises"},
                                                    {"receipt_number", nullptr},
                                                    {"quantity", 4.0},
                                                    {"unit_price", 25000.0},
                                                    {"account", "banque"},
                                                    {"funded_by_category", nullptr}}));
  // Register quantity 2 + 4 = 6.
  EXPECT_EQ(equipment_quantity(id), 6);
  const json listed = run("list_equipment_movements", {{"equipmentId", id}});
  ASSERT_EQ(listed.size(), 1u);
  // The list returns the same object the add returned.
  EXPECT_EQ(listed[0], moved);
}

TEST_F(EquipmentCommands, ExpenseYearNoteAndPostFollowTheEntry) {
  const std::string id = add_equipment("Chaises", 0);
  struct Case {
    json extra;
    const char* school_year;
    json note;
    const char* category;
  };
  // The school year turns over on 1 August: 2024-07-31 stays in 2023-2024 and 2024-08-01 opens
  // 2024-2025. An empty details string is kept as the note instead of the default. Padding with
  // spaces, no-break spaces or ideographic spaces is trimmed from the category, and an all-blank
  // category falls back to the equipment name.
  const Case cases[] = {
      {{{"movementDate", "2023-09-15"}}, "2023-2024", "Entrée — Chaises", "Chaises"},
      {{{"movementDate", "2024-07-31"}}, "2023-2024", "Entrée — Chaises", "Chaises"},
      {{{"movementDate", "2024-08-01"}, {"details", ""}}, "2024-2025", "", "Chaises"},
      {{{"details", "Bon 7"}, {"expenseCategory", "   "}}, "2024-2025", "Bon 7", "Chaises"},
      {{{"expenseCategory", "\u00a0Mobilier de rangement\u3000"}}, "2024-2025", "Entrée — Chaises",
       "Mobilier de rangement"},
  };
  for (const Case& c : cases) {
    json extra = c.extra;
    // Each case gets quantity 1 at 2.5, so every expense amount is 1 × 2.5 = 2.5. Cases without a
    // date use the 2024-08-01 default.
    extra.update({{"quantity", 1}, {"unitPrice", 2.5}});
    const json moved = run("add_equipment_movement", entry(id, extra));
    const json e = expense(moved["transaction_id"]);
    EXPECT_EQ(e["school_year"], c.school_year) << c.extra;
    EXPECT_EQ(e["note"], c.note) << c.extra;
    EXPECT_EQ(e["category"], c.category) << c.extra;
    EXPECT_EQ(e["amount"], 2.5);
  }
}

TEST_F(EquipmentCommands, UnpricedEntriesRaiseTheStockWithoutExpense) {
  const std::string id = add_equipment("Bancs", 0);
  // A missing, zero or negative unit price records no expense. Three entries of 2 raise the stock
  // from 0 to 6.
  for (const json& price : {json(), json(0), json(-100)}) {
    const json moved = run("add_equipment_movement", entry(id, {{"quantity", 2}, {"unitPrice", price}}));
    EXPECT_TRUE(moved["transaction_id"].is_null()) << price;
  }
  EXPECT_EQ(equipment_quantity(id), 6);
  EXPECT_EQ(count("transactions"), 0);
}

TEST_F(EquipmentCommands, RefusedMovementsWriteNothing) {
  const std::string id = add_equipment("Tables", 1);
  const std::string positive = "La quantité doit être supérieur à zéro.";
  // A missing quantity is refused like zero or negative ones. 2023-02-29 is invalid because 2023
  // is not a leap year. With quantity 0 and month 13 the date message wins, so the date is checked
  // before the quantity. An unknown equipment gives the database's no-rows text, for entries and
  // exits alike.
  const std::pair<json, std::string> cases[] = {
      {movement(id, "entree", 0), positive},
      {movement(id, "sortie", -1), positive},
      {entry(id, {{"unitPrice", 10}}), positive},
      {entry(id, {{"quantity", 1}, {"movementDate", "2023-02-29"}}), "La date du mouvement invalide."},
      {entry(id, {{"quantity", 0}, {"movementDate", "2024-13-01"}}), "La date du mouvement invalide."},
      {entry(id, {{"quantity", 1}, {"movementDate", tomorrow()}}),
       "La date du mouvement ne peut pas être dans le futur."},
      {movement("nope", "entree", 1), "Query returned no rows"},
      {movement("nope", "sortie", 1), "Query returned no rows"},
      {movement(id, "sortie", 2), "Quantité insuffisante : 1 en stock, 2 demandé(s) en sortie."},
  };
  // Every refusal leaves the movement table empty and the stock at its starting 1.
  for (const auto& [args, text] : cases) EXPECT_EQ(refuse("add_equipment_movement", args), text) << args;
  EXPECT_EQ(count("equipment_movements"), 0);
  EXPECT_EQ(equipment_quantity(id), 1);
}

TEST_F(EquipmentCommands, ExitsAndDeletionsNeverTakeTheStockBelowZero) {
  const std::string id = add_equipment("Ordinateurs", 0);
  // The priced entry of 5 brings the stock to 5, and the exit of 3 leaves 2.
  const json in = run("add_equipment_movement", entry(id, {{"quantity", 5}, {"unitPrice", 1000}}));
  const json out = run("add_equipment_movement", movement(id, "sortie", 3));
  EXPECT_TRUE(out["transaction_id"].is_null());
  EXPECT_EQ(equipment_quantity(id), 2);

  EXPECT_EQ(refuse("add_equipment_movement", movement(id, "sortie", 3)),
            "Quantité insuffisante : 2 en stock, 3 demandé(s) en sortie.");
  // Undoing the entry of 5 with 2 in stock would leave 2 - 5 = -3. It is refused, and the entry
  // and its expense stay.
  EXPECT_EQ(refuse("delete_equipment_movement", {{"id", in["id"]}}),
            "Impossible d'annuler ce mouvement : la quantité passerait sous zéro (2 en stock, résultat : -3).");
  EXPECT_EQ(equipment_quantity(id), 2);
  EXPECT_EQ(count("equipment_movements"), 2);
  EXPECT_FALSE(expense(in["transaction_id"]).is_null());

  // Undoing the exit first gives back 2 + 3 = 5, after which the entry can go and takes its
  // expense with it.
  run("delete_equipment_movement", {{"id", out["id"]}});
  EXPECT_EQ(equipment_quantity(id), 5);
  run("delete_equipment_movement", {{"id", in["id"]}});
  EXPECT_EQ(equipment_quantity(id), 0);
  EXPECT_TRUE(expense(in["transaction_id"]).is_null());
  // A deleted movement is unknown afterwards.
  EXPECT_EQ(refuse("delete_equipment_movement", {{"id", in["id"]}}), "Query returned no rows");

  // An exit of the whole stock is allowed and leaves zero.
  run("add_equipment_movement", movement(id, "entree", 4));
  run("add_equipment_movement", movement(id, "sortie", 4));
  EXPECT_EQ(equipment_quantity(id), 0);
}

TEST_F(EquipmentCommands, DeletingAnEntryWhoseExpenseIsAlreadyGoneSucceeds) {
  const std::string id = add_equipment("Split", 0);
  const json in = run("add_equipment_movement", entry(id, {{"quantity", 1}, {"unitPrice", 300000}}));
  // The expense is removed on the finance side first. Deleting the movement must still succeed and
  // still lower the stock.
  exec("DELETE FROM transactions");
  run("delete_equipment_movement", {{"id", in["id"]}});
  EXPECT_EQ(equipment_quantity(id), 0);
  EXPECT_EQ(count("equipment_movements"), 0);
}

TEST_F(EquipmentCommands, ReassignmentMovesTheRecordAndOtherTypesChangeNothing) {
  const std::string id = add_equipment("Armoire", 3);
  // A reassignment sets the register's location but leaves its quantity at 3.
  const json moved = run("add_equipment_movement",
                         entry(id, {{"movementType", "affectation"}, {"location", "Salle 4"}, {"quantity", 9}}));
  EXPECT_EQ(moved["quantity"], 9);  // stored as sent, without effect
  // A reassignment without a location leaves "Salle 4" in place.
  run("add_equipment_movement", entry(id, {{"movementType", "affectation"}}));
  // The capitalised type matches no known type, so there is no stock change and no expense despite
  // the price.
  run("add_equipment_movement", entry(id, {{"movementType", "Entree"}, {"quantity", 2}, {"unitPrice", 50}}));
  json record = run("list_equipment")[0];
  EXPECT_EQ(record["location"], "Salle 4");
  EXPECT_EQ(record["quantity"], 3);
  EXPECT_EQ(count("transactions"), 0);

  const json listed = run("list_equipment_movements", {{"equipmentId", id}});
  ASSERT_EQ(listed.size(), 3u);
  // Deleting all three movements changes neither the location nor the quantity.
  for (const json& m : listed) run("delete_equipment_movement", {{"id", m["id"]}});
  record = run("list_equipment")[0];
  EXPECT_EQ(record["location"], "Salle 4");  // the previous location is not restored
  EXPECT_EQ(record["quantity"], 3);
}

TEST_F(EquipmentCommands, MovementsAreListedNewestFirst) {
  const std::string id = add_equipment("Tableaux", 0);
  run("add_equipment_movement", entry(id, {{"quantity", 1}, {"movementDate", "2023-10-01"}}));
  run("add_equipment_movement", entry(id, {{"quantity", 1}, {"movementDate", "2024-01-15"}}));
  const json listed = run("list_equipment_movements", {{"equipmentId", id}});
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["movement_date"], "2024-01-15");
  // An unknown equipment lists as an empty array, not as an error.
  EXPECT_EQ(run("list_equipment_movements", {{"equipmentId", "nope"}}), json::array());
}

TEST_F(EquipmentCommands, MaintenanceCostDecidesTheExpense) {
  const std::string id = add_equipment("Photocopieur", 1);
  // A zero cost is stored as 0 but creates no expense. A null cost stays null.
  const json free = run("add_equipment_maintenance", maintenance(id, "2023-09-03", 0));
  EXPECT_EQ(free["cost"], 0.0);
  EXPECT_TRUE(free["transaction_id"].is_null());
  const json none = run("add_equipment_maintenance", maintenance(id, "2023-09-03", nullptr));
  EXPECT_TRUE(none["cost"].is_null() && none["transaction_id"].is_null());
  EXPECT_EQ(count("transactions"), 0);

  json args = maintenance(id, "2024-02-10", 15000);
  args["account"] = "banque";
  const json paid = run("add_equipment_maintenance", args);
  EXPECT_EQ(paid["description"], "Révision");
  // 10 February 2024 falls before 1 August, so the expense belongs to 2023-2024. Maintenance
  // expenses carry no quantity or unit price and use the fixed maintenance category.
  EXPECT_EQ(expense(paid["transaction_id"]), (json{{"school_year", "2023-2024"},
                                                   {"kind", "depense"},
                                                   {"category", "Maintenance/entretien"},
                                                   {"amount", 15000.0},
                                                   {"transaction_date", "2024-02-10"},
                                                   {"method", "especes"},
                                                   {"note", "Photocopieur — Révision"},
                                                   {"receipt_number", nullptr},
                                                   {"quantity", nullptr},
                                                   {"unit_price", nullptr},
                                                   {"account", "banque"},
                                                   {"funded_by_category", nullptr}}));
  // The smallest positive cost still creates an expense. An empty description leaves the separator
  // at the end of the note.
  args = maintenance(id, "2023-09-03", 0.01);
  args["description"] = "";
  const json small = run("add_equipment_maintenance", args);
  EXPECT_EQ(expense(small["transaction_id"])["note"], "Photocopieur — ");
  EXPECT_EQ(expense(small["transaction_id"])["amount"], 0.01);

  // Deleting a maintenance removes its expense. When the expense is already gone the deletion
  // still succeeds. The free record and the unpriced one remain, hence 2.
  run("delete_equipment_maintenance", {{"id", paid["id"]}});
  EXPECT_TRUE(expense(paid["transaction_id"]).is_null());
  exec("DELETE FROM transactions");  // deleted from the finance side
  run("delete_equipment_maintenance", {{"id", small["id"]}});
  EXPECT_EQ(count("equipment_maintenance"), 2);
}

TEST_F(EquipmentCommands, RefusedMaintenanceWritesNothing) {
  const std::string id = add_equipment("Risographe", 1);
  // With day 02-30 and cost -1 the date message comes first, so the date is checked before the
  // cost. Unknown equipment is refused whether or not a cost is given.
  const std::pair<json, std::string> cases[] = {
      {maintenance(id, "2024-02-10", -1), "Le coût ne peut pas être négatif."},
      {maintenance(id, "2024-02-30", -1), "La date de maintenance invalide."},
      {maintenance(id, tomorrow(), 10), "La date de maintenance ne peut pas être dans le futur."},
      {maintenance("nope", "2024-02-10", 10), "Query returned no rows"},
      {maintenance("nope", "2024-02-10", nullptr), "Query returned no rows"},
  };
  for (const auto& [args, text] : cases) EXPECT_EQ(refuse("add_equipment_maintenance", args), text) << args;
  EXPECT_EQ(count("equipment_maintenance"), 0);
  EXPECT_EQ(count("transactions"), 0);
  EXPECT_EQ(refuse("delete_equipment_maintenance", {{"id", "nope"}}), "Query returned no rows");
}

TEST_F(EquipmentCommands, LastMaintenanceDateFollowsTheHistory) {
  const std::string id = add_equipment("Vidéoprojecteur", 1);
  const auto last = [&] { return run("list_equipment")[0]["last_maintenance_date"]; };
  // The newer record is added first. The register keeps the latest date of the history, not the
  // date of the last record added.
  const json newest = run("add_equipment_maintenance", maintenance(id, "2024-03-01", nullptr));
  const json older = run("add_equipment_maintenance", maintenance(id, "2023-10-01", 500));
  EXPECT_EQ(last(), "2024-03-01");
  const json listed = run("list_equipment_maintenance", {{"equipmentId", id}});
  ASSERT_EQ(listed.size(), 2u);
  // The maintenance list is ordered newest first.
  EXPECT_EQ(listed[0], newest);

  run("delete_equipment_maintenance", {{"id", newest["id"]}});
  EXPECT_EQ(last(), "2023-10-01");
  // A date typed by hand in the register is replaced at the next change of the history.
  json record = run("list_equipment")[0];
  run("update_equipment", {{"id", id}, {"category", record["category"]}, {"name", record["name"]},
                           {"quantity", 1}, {"condition", "bon"}, {"acquisitionMode", "achat"},
                           {"lastMaintenanceDate", "2024-06-30"}});
  EXPECT_EQ(last(), "2024-06-30");
  run("delete_equipment_maintenance", {{"id", older["id"]}});
  // Deleting the last record clears the date and drops the hand-typed 2024-06-30.
  EXPECT_TRUE(last().is_null());
}

TEST_F(EquipmentCommands, DeletingARecordRemovesTheExpensesOfItsMovementsAndMaintenance) {
  const std::string gone = add_equipment("Chaises", 0);
  const std::string kept = add_equipment("Bureau", 0);
  run("add_equipment_movement", entry(gone, {{"quantity", 2}, {"unitPrice", 100}}));
  run("add_equipment_movement", entry(gone, {{"quantity", 1}, {"unitPrice", 100}}));
  run("add_equipment_maintenance", maintenance(gone, "2024-02-10", 300));
  const json other = run("add_equipment_movement", entry(kept, {{"quantity", 1}, {"unitPrice", 100}}));
  exec("INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method) "
       "VALUES ('own', '2024-2025', 'depense', 'Papier', 5, '2024-09-01', 'especes')");
  // Three expenses of the record to delete, one of the kept record and one entered directly make
  // 5.
  ASSERT_EQ(count("transactions"), 5);

  EXPECT_TRUE(run("delete_equipment", {{"id", gone}}).is_null());
  // Only the two not tied to the deleted record remain.
  EXPECT_EQ(count("transactions"), 2);
  EXPECT_FALSE(expense(other["transaction_id"]).is_null());
  EXPECT_EQ(count("equipment_movements"), 1);
  EXPECT_EQ(count("equipment_maintenance"), 0);
  // An unknown id also answers null rather than a refusal.
  EXPECT_TRUE(run("delete_equipment", {{"id", "nope"}}).is_null());
}

// A failure in the middle of a command leaves nothing of it: no movement without its
// expense and its quantity change, no reversal without the deletion.
TEST_F(EquipmentCommands, AFailurePartWayLeavesNothing) {
  const std::string id = add_equipment("Téléviseur", 1);
  const json in = run("add_equipment_movement", entry(id, {{"quantity", 2}, {"unitPrice", 100}}));
  // The trigger makes every expense insert fail, so the priced entry and the paid maintenance are
  // both refused whole.
  exec("CREATE TRIGGER no_expense BEFORE INSERT ON transactions BEGIN SELECT RAISE(ABORT, 'journal fermé'); END;");
  EXPECT_EQ(refuse("add_equipment_movement", entry(id, {{"quantity", 4}, {"unitPrice", 100}})), "journal fermé");
  EXPECT_EQ(refuse("add_equipment_maintenance", maintenance(id, "2024-02-10", 50)), "journal fermé");
  // The stock stays at 1 + 2 = 3 from the first entry.
  EXPECT_EQ(equipment_quantity(id), 3);
  EXPECT_EQ(count("equipment_movements"), 1);
  EXPECT_EQ(count("equipment_maintenance"), 0);
  EXPECT_EQ(count("transactions"), 1);
  // The failed maintenance did not touch the register's date.
  EXPECT_TRUE(run("list_equipment")[0]["last_maintenance_date"].is_null());

  // Blocking expense deletions makes both the movement deletion and the record deletion fail with
  // nothing removed.
  exec("CREATE TRIGGER keep_expense BEFORE DELETE ON transactions BEGIN SELECT RAISE(ABORT, 'journal fermé'); END;");
  EXPECT_EQ(refuse("delete_equipment_movement", {{"id", in["id"]}}), "journal fermé");
  EXPECT_EQ(refuse("delete_equipment", {{"id", id}}), "journal fermé");
  EXPECT_EQ(equipment_quantity(id), 3);
  EXPECT_EQ(count("equipment_movements"), 1);

  // keep_expense is dropped but no_expense stays. The exit below is unpriced and inserts no
  // expense, so the quantity trigger is what fails now.
  exec("DROP TRIGGER keep_expense; CREATE TRIGGER fixed BEFORE UPDATE OF quantity ON equipment "
       "BEGIN SELECT RAISE(ABORT, 'registre fermé'); END;");
  const json out_args = movement(id, "sortie", 1);
  // Neither an exit nor an undo can write its movement change without the quantity update.
  EXPECT_EQ(refuse("add_equipment_movement", out_args), "registre fermé");
  EXPECT_EQ(refuse("delete_equipment_movement", {{"id", in["id"]}}), "registre fermé");
  EXPECT_EQ(count("equipment_movements"), 1);
  // The entry's expense survives the failed undo.
  EXPECT_FALSE(expense(in["transaction_id"]).is_null());
}

TEST_F(EquipmentCommands, RegisterChecksAndStoresAsSent) {
  // Each refused case is tried on add, and on update with an unknown id. Update answers with the
  // validation text, not a no-rows error, so the checks run before the lookup.
  const std::pair<json, std::string> refused[] = {
      {{{"quantity", -1}}, "La quantité ne peut pas être négatif."},
      {{{"acquisitionDate", "2024-13-01"}}, "La date d'acquisition invalide."},
      {{{"acquisitionDate", tomorrow()}}, "La date d'acquisition ne peut pas être dans le futur."},
  };
  const json base = {{"category", "Mobilier"}, {"name", "Chaises"}, {"quantity", 0}, {"condition", "a_reparer"},
                     {"acquisitionMode", "don"}};
  for (const auto& [extra, text] : refused) {
    json args = base;
    args.update(extra);
    EXPECT_EQ(refuse("add_equipment", args), text) << extra;
    args["id"] = "nope";
    EXPECT_EQ(refuse("update_equipment", args), text) << extra;
  }
  EXPECT_EQ(count("equipment"), 0);

  json args = base;
  args.update({{"acquisitionDate", ""}, {"location", "Magasin"}, {"source", "APE"}, {"notes", "n"}});
  // The empty acquisition date is stored as "", condition comes back as state, and a new record
  // has no maintenance date.
  const json added = run("add_equipment", args);
  EXPECT_EQ(added, (json{{"id", added["id"]},
                         {"category", "Mobilier"},
                         {"name", "Chaises"},
                         {"quantity", 0},
                         {"location", "Magasin"},
                         {"state", "a_reparer"},
                         {"acquisition_date", ""},
                         {"last_maintenance_date", nullptr},
                         {"notes", "n"},
                         {"acquisition_mode", "don"},
                         {"source", "APE"}}));
  args = base;
  args.update({{"id", added["id"]}, {"quantity", 7}, {"acquisitionDate", "2024-02-29"}, {"name", "Tables"}});
  // Update replaces every field, so the location, not sent, becomes null. 2024-02-29 is a valid
  // leap day.
  const json updated = run("update_equipment", args);
  EXPECT_EQ(updated["quantity"], 7);
  EXPECT_EQ(updated["acquisition_date"], "2024-02-29");
  EXPECT_TRUE(updated["location"].is_null());
  args["id"] = "nope";
  // Valid arguments on an unknown id pass the checks and fail at the lookup.
  EXPECT_EQ(refuse("update_equipment", args), "Query returned no rows");
}

TEST_F(EquipmentCommands, ListedByCategoryThenNameInByteOrder) {
  for (const char* category : {"Équipements", "Mobilier", "Autre"}) {
    for (const char* name : {"bancs", "Armoire"})
      run("add_equipment", {{"category", category}, {"name", name}, {"quantity", 1}, {"condition", "bon"},
                            {"acquisitionMode", "achat"}});
  }
  std::vector<std::string> order;
  for (const json& e : run("list_equipment")) order.push_back(e["category"].get<std::string>() + "/" +
                                                               e["name"].get<std::string>());
  // Byte order puts the UTF-8 É after every ASCII letter, and uppercase A (0x41) before lowercase
  // b (0x62).
  EXPECT_EQ(order, (std::vector<std::string>{"Autre/Armoire", "Autre/bancs", "Mobilier/Armoire", "Mobilier/bancs",
                                             "Équipements/Armoire", "Équipements/bancs"}));
}

}  // namespace
}  // namespace tiram::test
