// Erase-all (safety copy, every record gone, settings and years kept, default categories
// back) and the demonstration data (dates placed in the year, nothing of the user's own
// overwritten), each all or nothing.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backup/copies.hpp"
#include "sql_probe.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Tables that hold records and must all be empty after an erase; settings, school_years and
// finance_categories are left out because they are checked on their own.
constexpr const char* kRecordTables[] = {"equipment_maintenance", "equipment_movements", "equipment",
                                         "transactions",          "budget_lines",        "stock_items",
                                         "stock_movements",       "partnerships",        "custom_rubriques",
                                         "year_parameters"};

class EraseAndDemo : public CoreFixture {
 protected:
  // Safety copies are looked up here by their "avant-effacement-" prefix.
  fs::path folder() const { return home_->data_dir() / "sauvegardes-auto"; }
  // Every query result comes back as text, so tests compare against strings such as "0", "123.0"
  // or "<no row>".
  std::string value(const std::string& sql) { return value_of(*state_, sql); }
  // The table name is pasted into the SQL, so this only suits the fixed names used in these tests.
  std::string count(const std::string& table) { return value("SELECT COUNT(*) FROM " + table); }
  // Sends the year as the "schoolYear" argument; the tests expect the answer text "null" when the
  // load succeeds.
  std::string seed(const std::string& year) { return ok("seed_demo_data", json{{"schoolYear", year}}.dump()); }
  // The key is pasted between quotes, so it must not itself contain a quote.
  std::string setting(const std::string& key) { return value("SELECT value FROM settings WHERE key = '" + key + "'"); }

  // Records of two years, with a stock movement and a custom rubrique, and settings of the user's own.
  void fill_two_years() {
    // One seed gives 26 equipment rows, so these two seeds give the 52 that the safety copy is
    // later expected to hold.
    seed("2023-2024");
    seed("2024-2025");
    // Runs after the seeds so the stock movement can point at a seeded stock item (the first one,
    // via LIMIT 1) and the user's own settings and year rows sit beside the demo ones.
    exec_sql(*state_,
             "INSERT INTO stock_movements (id, stock_item_id, movement_type, quantity, movement_date) "
             "SELECT 'm1', id, 'sortie', 2, '2024-10-01' FROM stock_items LIMIT 1;"
             "INSERT INTO custom_rubriques (code, title) VALUES ('R10', 'Projets');"
             "INSERT INTO school_years (year, created_at) VALUES ('2023-2024', '2023-10-01 08:00:00'),"
             " ('2024-2025', '2024-10-01 08:00:00');"
             "INSERT INTO settings (key, value) VALUES ('current_school_year', '2024-2025'), ('ia_label', 'IA de Dakar')");
  }
};

TEST_F(EraseAndDemo, EraseAllEmptiesEveryYearAndKeepsSettingsAndYears) {
  fill_two_years();
  // The whole settings table is taken as one string, so any key that is added, removed or changed
  // by the erase fails the comparison.
  const std::string settings_before = value("SELECT group_concat(key || '=' || value, ';') FROM settings");
  EXPECT_EQ(ok("reset_all_data"), "null");
  for (const char* table : kRecordTables) EXPECT_EQ(count(table), "0") << table;
  EXPECT_EQ(value("SELECT group_concat(key || '=' || value, ';') FROM settings"), settings_before);
  EXPECT_EQ(count("school_years"), "2");
  // Default categories come back after the erase: 7 receipts without a rubrique plus 48 expenses
  // whose rubrique is "R" and one character make the 55 total.
  EXPECT_EQ(value("SELECT COUNT(*) FROM finance_categories WHERE kind = 'recette' AND rubrique IS NULL"), "7");
  EXPECT_EQ(value("SELECT COUNT(*) FROM finance_categories WHERE kind = 'depense' AND rubrique LIKE 'R_'"), "48");
  EXPECT_EQ(count("finance_categories"), "55");
  // Exactly one safety copy is made, and it holds the data from before the erase: 52 equipment
  // rows (26 per seeded year) and the one custom rubrique.
  const auto copies = backup::backup_names(folder(), "avant-effacement-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(value_in_file(folder() / copies[0], "SELECT COUNT(*) FROM equipment"), "52");
  EXPECT_EQ(value_in_file(folder() / copies[0], "SELECT COUNT(*) FROM custom_rubriques"), "1");
  // The listing reports the copy with the kind "avant-effacement", which is the file prefix
  // without its trailing dash.
  const json list = json::parse(ok("list_auto_backups"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["kind"], "avant-effacement");
}

// The second erase also makes a copy, of an already empty base; both copies exist and only one
// holds the 26 seeded equipment rows, so the copy of real data is not replaced.
TEST_F(EraseAndDemo, TwoErasesInARowKeepTheCopyOfTheRealData) {
  seed("2024-2025");
  EXPECT_EQ(ok("reset_all_data"), "null");
  EXPECT_EQ(ok("reset_all_data"), "null");
  const auto copies = backup::backup_names(folder(), "avant-effacement-");
  ASSERT_EQ(copies.size(), 2u);
  int with_data = 0;
  // The comparison yields a bool, which adds 1 to the total when true.
  for (const auto& copy : copies) with_data += value_in_file(folder() / copy, "SELECT COUNT(*) FROM equipment") == "26";
  EXPECT_EQ(with_data, 1);
}

// The trigger aborts in the middle of the deletion, so the erase must roll back everything: 26
// equipment rows, 49 transactions (10 receipts plus 39 expenses) and 55 categories are all still
// there.
TEST_F(EraseAndDemo, AFailedEraseLeavesEverything) {
  seed("2024-2025");
  exec_sql(*state_, "CREATE TRIGGER keep BEFORE DELETE ON partnerships BEGIN SELECT RAISE(ABORT, 'effacement bloqué'); END");
  EXPECT_EQ(err("reset_all_data"), "effacement bloqué");
  EXPECT_EQ(count("equipment"), "26");
  EXPECT_EQ(count("transactions"), "49");
  EXPECT_EQ(count("finance_categories"), "55");
  // The safety copy is still written once, because it is taken before the deletion fails.
  EXPECT_EQ(backup::backup_names(folder(), "avant-effacement-").size(), 1u);

  // Without a place for the safety copy nothing is erased either.
  exec_sql(*state_, "DROP TRIGGER keep");
  // A regular file is put where the folder should be, so the safety copy cannot be written; the
  // erase then reports an error and deletes nothing.
  fs::remove_all(folder());
  std::ofstream(folder()) << "un fichier à la place du dossier";
  EXPECT_FALSE(err("reset_all_data").empty());
  EXPECT_EQ(count("equipment"), "26");
}

// A single load into an empty base: 850 students, 26 equipment rows, 49 transactions and so on. No
// school_years row is added by the load.
TEST_F(EraseAndDemo, DemoDataFillAFreshYear) {
  EXPECT_EQ(seed("2024-2025"), "null");
  EXPECT_EQ(setting("establishment_name"), "CEM Bassoral de Pikine");
  EXPECT_EQ(value("SELECT enrolled_students_count FROM year_parameters WHERE school_year = '2024-2025'"), "850");
  EXPECT_EQ(count("equipment"), "26");
  EXPECT_EQ(count("equipment_movements"), "2");
  EXPECT_EQ(count("equipment_maintenance"), "2");
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE kind = 'recette' AND school_year = '2024-2025'"), "10");
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE kind = 'depense' AND school_year = '2024-2025'"), "39");
  EXPECT_EQ(value("SELECT COUNT(*) FROM budget_lines WHERE school_year = '2024-2025'"), "44");
  EXPECT_EQ(value("SELECT COUNT(*) FROM stock_items WHERE school_year = '2024-2025'"), "10");
  EXPECT_EQ(value("SELECT COUNT(*) FROM partnerships WHERE school_year = '2024-2025'"), "6");
  EXPECT_EQ(count("school_years"), "0");

  // Dates placed in the school year.
  EXPECT_EQ(value("SELECT movement_date FROM equipment_movements WHERE movement_type = 'affectation'"), "2024-09-05");
  // Every demo date falls inside the school year, which runs from 2024-08-01 to 2025-07-31, the
  // range checked for all transactions below.
  EXPECT_EQ(value("SELECT movement_date FROM equipment_movements WHERE movement_type = 'sortie'"), "2025-02-10");
  EXPECT_EQ(value("SELECT MIN(transaction_date) FROM transactions WHERE kind = 'recette'"), "2024-10-03");
  EXPECT_EQ(value("SELECT last_maintenance_date FROM equipment WHERE name = 'Photocopieur multifonction'"), "2025-02-12");
  EXPECT_EQ(value("SELECT last_maintenance_date FROM equipment WHERE name = 'Groupe électrogène 15 KVA'"), "2025-01-15");
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE transaction_date NOT BETWEEN '2024-08-01' AND '2025-07-31'"),
            "0");
  // Demo equipment movements carry neither a transaction link nor a quantity.
  EXPECT_EQ(value("SELECT COUNT(*) FROM equipment_movements WHERE transaction_id IS NOT NULL OR quantity IS NOT NULL"),
            "0");

  // Every operation on a default category; each of the 39 expense headings planned and spent, the
  // other nine default expense labels neither.
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions t WHERE NOT EXISTS "
                  "(SELECT 1 FROM finance_categories c WHERE c.kind = t.kind AND c.label = t.category)"),
            "0");
  // Each expense category is either both budgeted and spent (39) or neither (9); together they
  // make the 48 default expense labels.
  EXPECT_EQ(value("SELECT COUNT(*) FROM finance_categories c WHERE c.kind = 'depense' "
                  "AND EXISTS (SELECT 1 FROM budget_lines b WHERE b.kind = 'depense' AND b.category = c.label) "
                  "AND EXISTS (SELECT 1 FROM transactions t WHERE t.kind = 'depense' AND t.category = c.label)"),
            "39");
  EXPECT_EQ(value("SELECT COUNT(*) FROM finance_categories c WHERE c.kind = 'depense' "
                  "AND NOT EXISTS (SELECT 1 FROM budget_lines b WHERE b.category = c.label) "
                  "AND NOT EXISTS (SELECT 1 FROM transactions t WHERE t.category = c.label)"),
            "9");
  // Wherever a quantity is set, quantity times unit price equals the amount.
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE quantity IS NOT NULL AND quantity * unit_price <> amount"),
            "0");
  // The five per-student headings use the year's 850 students as their quantity; the values are
  // stored as reals, so they print as "850.0".
  EXPECT_EQ(value("SELECT group_concat(quantity) FROM transactions WHERE category IN ('Assurance des élèves', "
                  "'Affiliation sport scolaire', 'AS élèves inscrits', 'CAOSP', 'IME santé des élèves')"),
            "850.0,850.0,850.0,850.0,850.0");
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE funded_by_category IS NOT NULL"), "0");

  // Telling rows, with empty optional texts stored as NULL.
  EXPECT_EQ(value("SELECT account || '|' || method || '|' || amount || '|' || transaction_date || '|' || "
                  "ifnull(receipt_number, 'NULL') FROM transactions WHERE note = 'Subvention Mairie de Pikine'"),
            "banque|virement|1000000.0|2024-12-05|NULL");
  EXPECT_EQ(value("SELECT note FROM transactions WHERE category = 'Photocopieur'"), "Réparation majeure");
  EXPECT_EQ(value("SELECT planned_amount FROM budget_lines WHERE category = 'Assurance des élèves'"), "175000.0");
  EXPECT_EQ(value("SELECT ifnull(observations, 'NULL') FROM stock_items WHERE name = 'Craies'"), "NULL");
  // The equipment quantity prints as "12", without ".0", unlike the transaction amounts.
  EXPECT_EQ(value("SELECT source || '|' || quantity || '|' || notes FROM equipment "
                  "WHERE name = 'Ordinateurs salle informatique'"),
            "Ambassade du Japon|12|Programme Kusanone");
}

// The user's own setting, year parameter, budget lines and equipment row exist before two demo
// loads into the same year.
TEST_F(EraseAndDemo, DemoDataNeverOverwriteTheYearsOwnValues) {
  exec_sql(*state_,
           "INSERT INTO settings (key, value) VALUES ('establishment_name', 'Lycée Blaise Diagne');"
           "INSERT INTO year_parameters VALUES ('2024-2025', 600);"
           "INSERT INTO budget_lines VALUES ('b1', '2024-2025', 'depense', 'Tables-bancs', 123),"
           " ('b2', '2024-2025', 'recette', 'Report de l''année précédente', 5000);"
           "INSERT INTO equipment (id, category, name) VALUES ('e1', 'Mobilier', 'Armoire du proviseur')");
  EXPECT_EQ(seed("2024-2025"), "null");
  EXPECT_EQ(seed("2024-2025"), "null");
  EXPECT_EQ(setting("establishment_name"), "Lycée Blaise Diagne");
  // Only one year_parameters row exists, and it keeps the user's 600.
  EXPECT_EQ(value("SELECT enrolled_students_count FROM year_parameters"), "600");
  EXPECT_EQ(value("SELECT planned_amount FROM budget_lines WHERE category = 'Tables-bancs'"), "123.0");
  // 45 is the demo's 44 lines plus the user's two, less the one year-and-category pair they share;
  // the second load adds no budget lines.
  EXPECT_EQ(count("budget_lines"), "45");
  // The records themselves accumulate.
  EXPECT_EQ(count("equipment"), "53");
  EXPECT_EQ(count("transactions"), "98");
  EXPECT_EQ(value("SELECT name FROM equipment WHERE id = 'e1'"), "Armoire du proviseur");
}

// An empty name and a zero student count are treated as missing and get filled; the 400 students
// of the other year stay untouched.
TEST_F(EraseAndDemo, DemoDataFillEmptyValues) {
  exec_sql(*state_,
           "INSERT INTO settings (key, value) VALUES ('establishment_name', '');"
           "INSERT INTO year_parameters VALUES ('2024-2025', 0), ('2023-2024', 400)");
  EXPECT_EQ(seed("2024-2025"), "null");
  EXPECT_EQ(setting("establishment_name"), "CEM Bassoral de Pikine");
  // The subquery fixes the row order, so group_concat gives a predictable string.
  EXPECT_EQ(value("SELECT group_concat(school_year || '=' || enrolled_students_count, ';') FROM "
                  "(SELECT * FROM year_parameters ORDER BY school_year)"),
            "2023-2024=400;2024-2025=850");
}

// A year text with no start year in it places the dates in 2025-2026: the first receipt falls on
// 2025-10-03, the same day and month as 2024-10-03 in the 2024-2025 load.
TEST_F(EraseAndDemo, ASchoolYearWithoutAStartYearPlacesDatesIn2025_2026) {
  for (const std::string year : {"", "année"}) {
    EXPECT_EQ(seed(year), "null");
    // Each query filters by the year text, so rows seeded in the earlier pass of the loop are not
    // counted.
    EXPECT_EQ(value("SELECT MIN(transaction_date) FROM transactions WHERE kind = 'recette' AND school_year = '" + year + "'"),
              "2025-10-03")
        << year;
    EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE school_year = '" + year +
                    "' AND transaction_date NOT BETWEEN '2025-08-01' AND '2026-07-31'"),
              "0")
        << year;
  }
}

// Refusing the partnerships insert rolls back the whole load: no equipment, no transactions, and
// not even the establishment name setting.
TEST_F(EraseAndDemo, AFailedDemoLoadWritesNothing) {
  exec_sql(*state_, "CREATE TRIGGER refuse BEFORE INSERT ON partnerships BEGIN SELECT RAISE(ABORT, 'partenaire refusé'); END");
  EXPECT_EQ(err("seed_demo_data", R"({"schoolYear": "2024-2025"})"), "partenaire refusé");
  EXPECT_EQ(count("equipment"), "0");
  EXPECT_EQ(count("transactions"), "0");
  EXPECT_EQ(setting("establishment_name"), "<no row>");
}

}  // namespace
}  // namespace tiram::test
