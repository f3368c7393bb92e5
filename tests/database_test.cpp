// The database file: its schema on a fresh file, the migrations of a file written by an
// earlier version, the one-time reseed, and the journal settings that keep commits durable.
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "commands/database.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// Reads one integer. On a failed query the expectation fails and -1 is returned, so the caller's
// comparison fails too instead of the test stopping.
std::int64_t count(db::Connection& c, const std::string& sql) {
  auto value = db::query_one_integer(c, sql);
  EXPECT_TRUE(value.has_value()) << sql << ": " << value.error();
  return value.value_or(-1);
}

// Same as count but for one text value. "<error>" is returned on failure so the comparison that
// follows fails visibly.
std::string text(db::Connection& c, const std::string& sql) {
  auto value = db::query_one_text(c, sql);
  EXPECT_TRUE(value.has_value()) << sql << ": " << value.error();
  return value.value_or("<error>");
}

// Collects the column aliased v from every row, so each query passed here must name its column
// "v". A step that fails ends the loop as if the rows had run out.
std::vector<std::string> texts(db::Connection& c, const std::string& sql) {
  std::vector<std::string> out;
  auto cursor = c.query(sql);
  EXPECT_TRUE(cursor.has_value()) << sql;
  if (!cursor) return out;
  while (cursor->next().value_or(false)) out.push_back(cursor->row().text("v"));
  return out;
}

// Opens through the program's own path, which builds or migrates the schema. The TempDataHome
// argument makes every caller hold a temporary data folder while opening. On failure it returns a
// default Connection after the failed expectation.
db::Connection open_in(const TempDataHome&) {
  auto connection = open_database(AppHandle{});
  EXPECT_TRUE(connection.has_value()) << connection.error();
  return connection ? std::move(*connection) : db::Connection();
}

// Writes with a bare connection that skips open_database, so a test can lay down an old or odd
// file for the next open to find. Parent folders are made first because the data folder does not
// exist yet. A failed ASSERT here returns only from this helper, not from the test.
void run_script(const std::filesystem::path& file, const std::string& sql) {
  std::filesystem::create_directories(file.parent_path());
  auto c = db::Connection::open(file.string());
  ASSERT_TRUE(c.has_value()) << c.error();
  auto done = c->exec(sql);
  ASSERT_TRUE(done.has_value()) << done.error();
}

// Starts from a data folder that does not exist, so the first open must create the folder, the
// file, the full schema and the seeded categories.
TEST(DatabaseFile, AFirstStartCreatesTheTablesIndexesAndDefaultCategories) {
  TempDataHome home;
  ASSERT_FALSE(std::filesystem::exists(home.data_dir()));
  auto c = open_in(home);
  EXPECT_TRUE(std::filesystem::exists(home.data_dir() / "tiram.sqlite3"));

  EXPECT_EQ(texts(c, "SELECT name AS v FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            (std::vector<std::string>{"budget_lines", "custom_rubriques", "equipment", "equipment_maintenance",
                                      "equipment_movements", "finance_categories", "partnerships", "school_years",
                                      "settings", "stock_items", "stock_movements", "transactions",
                                      "year_parameters"}));
  // Indexes SQLite makes itself for PRIMARY KEY and UNIQUE constraints have NULL sql, so the
  // filter keeps only explicitly created ones.
  EXPECT_EQ(texts(c, "SELECT name AS v FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"),
            (std::vector<std::string>{"idx_budget_lines_year", "idx_equipment_category",
                                      "idx_equipment_maintenance_equipment", "idx_equipment_movements_equipment",
                                      "idx_partnerships_year", "idx_stock_items_year", "idx_stock_movements_item",
                                      "idx_transactions_kind_category_year", "idx_transactions_year"}));

  // 7 income categories without a rubrique plus 48 expense categories with one make the 55 total,
  // so no seeded category falls outside these two shapes.
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories WHERE kind = 'recette' AND rubrique IS NULL"), 7);
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories WHERE kind = 'depense' AND rubrique IS NOT NULL"), 48);
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories"), 55);
  // Per-rubrique split of the 48 expenses: 4+5+7+4+13+6+2+5+2 = 48. Text ordering gives R1 to R9
  // in order because every rubrique has one digit.
  EXPECT_EQ(texts(c, "SELECT rubrique || ':' || COUNT(*) AS v FROM finance_categories WHERE kind = 'depense' "
                     "GROUP BY rubrique ORDER BY rubrique"),
            (std::vector<std::string>{"R1:4", "R2:5", "R3:7", "R4:4", "R5:13", "R6:6", "R7:2", "R8:5", "R9:2"}));
  EXPECT_EQ(text(c, "SELECT label FROM finance_categories WHERE kind = 'recette' ORDER BY rowid LIMIT 1"),
            "Frais d'inscription (3 000 à 5 000 FCFA)");
  EXPECT_EQ(text(c, "SELECT rubrique FROM finance_categories WHERE label = 'Maintenance/entretien'"), "R3");
  // Lowercase version-4 UUIDs: the third group starts with 4 and the fourth with 8, 9, a or b.
  const std::regex uuid_v4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  for (const auto& id : texts(c, "SELECT id AS v FROM finance_categories")) EXPECT_TRUE(std::regex_match(id, uuid_v4)) << id;
  // A distinct count equal to the total means no two seeded categories share an id.
  EXPECT_EQ(count(c, "SELECT COUNT(DISTINCT id) FROM finance_categories"), 55);

  // A fresh file is already marked as reseeded, so later opens keep whatever categories the user
  // changes.
  EXPECT_EQ(texts(c, "SELECT key || '=' || value AS v FROM settings"),
            (std::vector<std::string>{"rubriques_migration_v1=done"}));
}

// The single exec carries several statements. Deleting the parents must empty all three child
// tables. Inserting a movement for a missing item must fail, which needs foreign key enforcement
// on the connection open_database returns.
TEST(DatabaseFile, ForeignKeysCascadeFromEquipmentAndStockItems) {
  TempDataHome home;
  auto c = open_in(home);
  ASSERT_TRUE(c.exec("INSERT INTO equipment (id, category, name) VALUES ('e', 'Mobilier', 'Table');"
                     "INSERT INTO equipment_movements (id, equipment_id, movement_type, movement_date) "
                     "VALUES ('m', 'e', 'entree', '2024-01-01');"
                     "INSERT INTO equipment_maintenance (id, equipment_id, maintenance_date, description) "
                     "VALUES ('x', 'e', '2024-01-01', 'vis');"
                     "INSERT INTO stock_items (id, school_year, name) VALUES ('s', '2024-2025', 'Papier');"
                     "INSERT INTO stock_movements (id, stock_item_id, movement_type, quantity, movement_date) "
                     "VALUES ('sm', 's', 'achat', 3, '2024-01-01');"
                     "DELETE FROM equipment; DELETE FROM stock_items;")
                  .has_value());
  EXPECT_EQ(count(c, "SELECT (SELECT COUNT(*) FROM equipment_movements) + (SELECT COUNT(*) FROM "
                     "equipment_maintenance) + (SELECT COUNT(*) FROM stock_movements)"),
            0);
  EXPECT_FALSE(c.exec("INSERT INTO stock_movements (id, stock_item_id, movement_type, quantity, movement_date) "
                      "VALUES ('orphan', 'missing', 'achat', 1, '2024-01-01')")
                   .has_value());
}

// A reopen must neither reseed nor re-migrate. The deleted category stays deleted (55 - 1 = 54),
// ids keep their values, the non-default account is not overwritten by the migration's default,
// and no second settings key appears.
TEST(DatabaseFile, ReopeningAnUpToDateFileChangesNoData) {
  TempDataHome home;
  std::vector<std::string> ids_before;
  {
    auto c = open_in(home);
    ASSERT_TRUE(c.exec("INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, "
                       "account) VALUES ('t', '2024-2025', 'depense', 'Papier', 10, '2024-10-01', 'especes', 'banque');"
                       "DELETE FROM finance_categories WHERE label = 'Papier';")
                    .has_value());
    ids_before = texts(c, "SELECT id AS v FROM finance_categories ORDER BY id");
  }
  auto c = open_in(home);
  EXPECT_EQ(texts(c, "SELECT id AS v FROM finance_categories ORDER BY id"), ids_before);
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories"), 54);
  EXPECT_EQ(text(c, "SELECT account FROM transactions"), "banque");
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM settings"), 1);
}

// The layout of a file written by the first versions: fewer tables, fewer columns.
constexpr const char* kOldLayout = R"SQL(
CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE equipment (id TEXT PRIMARY KEY, category TEXT NOT NULL, name TEXT NOT NULL,
  quantity INTEGER NOT NULL DEFAULT 1, location TEXT, state TEXT NOT NULL DEFAULT 'bon',
  acquisition_date TEXT, last_maintenance_date TEXT, notes TEXT);
CREATE TABLE equipment_movements (id TEXT PRIMARY KEY, equipment_id TEXT NOT NULL, movement_type TEXT NOT NULL,
  movement_date TEXT NOT NULL, location TEXT, details TEXT);
CREATE TABLE equipment_maintenance (id TEXT PRIMARY KEY, equipment_id TEXT NOT NULL, maintenance_date TEXT NOT NULL,
  description TEXT NOT NULL, cost REAL);
CREATE TABLE finance_categories (id TEXT PRIMARY KEY, kind TEXT NOT NULL, label TEXT NOT NULL);
CREATE TABLE transactions (id TEXT PRIMARY KEY, school_year TEXT NOT NULL, kind TEXT NOT NULL,
  category TEXT NOT NULL, amount REAL NOT NULL, transaction_date TEXT NOT NULL, method TEXT NOT NULL, note TEXT);
CREATE TABLE budget_lines (id TEXT PRIMARY KEY, school_year TEXT NOT NULL, kind TEXT NOT NULL,
  category TEXT NOT NULL, planned_amount REAL NOT NULL, UNIQUE(school_year, kind, category));
INSERT INTO equipment (id, category, name) VALUES ('e1', 'Mobilier', 'Armoire');
INSERT INTO equipment_movements (id, equipment_id, movement_type, movement_date) VALUES ('m1', 'e1', 'entree', '2020-01-01');
INSERT INTO equipment_maintenance (id, equipment_id, maintenance_date, description) VALUES ('x1', 'e1', '2020-02-01', 'vis');
INSERT INTO finance_categories (id, kind, label) VALUES ('own', 'depense', 'Entretien / Réparations');
INSERT INTO transactions VALUES ('dep', '2020-2021', 'depense', 'Entretien / Réparations', 100, '2020-10-01', 'especes', NULL);
INSERT INTO transactions VALUES ('rec', '2020-2021', 'recette', 'Entretien / Réparations', 50, '2020-10-02', 'especes', NULL);
INSERT INTO budget_lines VALUES ('b1', '2020-2021', 'depense', 'Entretien / Réparations', 300);
)SQL";

// The old layout has 7 tables. The open must bring it to the 13 tables and 9 explicit indexes of a
// fresh file.
TEST(DatabaseFile, AnOldFileGainsItsMissingTablesAndColumnsWithTheirDefaults) {
  TempDataHome home;
  run_script(home.data_dir() / "tiram.sqlite3", kOldLayout);
  auto c = open_in(home);
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), 13);
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"), 9);

  // One added column and what its pre-existing row must read: a default such as "achat" or
  // "caisse", or NULL where the value is nullopt.
  struct Added {
    const char* table;
    const char* column;
    std::optional<std::string> value_of_old_row;  // read back from the existing row
  };
  const std::vector<Added> added = {
      {"equipment", "acquisition_mode", "achat"},       {"equipment", "source", std::nullopt},
      {"transactions", "receipt_number", std::nullopt}, {"transactions", "quantity", std::nullopt},
      {"transactions", "unit_price", std::nullopt},     {"transactions", "account", "caisse"},
      {"transactions", "funded_by_category", std::nullopt}, {"finance_categories", "rubrique", std::nullopt},
      {"equipment_movements", "quantity", std::nullopt}, {"equipment_movements", "unit_price", std::nullopt},
      {"equipment_movements", "transaction_id", std::nullopt},
      {"equipment_maintenance", "transaction_id", std::nullopt},
  };
  for (const auto& a : added) {
    SCOPED_TRACE(std::string(a.table) + "." + a.column);
    // Every old row of the table reads the column's default (finance categories are reseeded below).
    const std::string where = std::string(a.table) == "finance_categories" ? " WHERE 0" : "";
    // Selecting a column that is not there makes the query fail, so the cursor check also proves
    // the column was added.
    auto cursor = c.query("SELECT " + std::string(a.column) + " AS v FROM " + a.table + where);
    ASSERT_TRUE(cursor.has_value()) << cursor.error();
    while (cursor->next().value_or(false)) EXPECT_EQ(cursor->row().opt_text("v"), a.value_of_old_row);
  }
  // Both old transactions, income and expense alike, get the "caisse" default.
  EXPECT_EQ(text(c, "SELECT group_concat(account) FROM transactions"), "caisse,caisse");
}

// Only the expense transaction in the old category moves to the seeded maintenance category. The
// income transaction and the budget line with the same label keep their text.
TEST(DatabaseFile, OldMaintenanceExpensesAreRefiledButNotIncomeOrBudgetLines) {
  TempDataHome home;
  run_script(home.data_dir() / "tiram.sqlite3", kOldLayout);
  auto c = open_in(home);
  EXPECT_EQ(text(c, "SELECT category FROM transactions WHERE id = 'dep'"), "Maintenance/entretien");
  EXPECT_EQ(text(c, "SELECT category FROM transactions WHERE id = 'rec'"), "Entretien / Réparations");
  EXPECT_EQ(text(c, "SELECT category FROM budget_lines WHERE id = 'b1'"), "Entretien / Réparations");
}

// Without the marker the file's own categories are replaced once by the defaults; with a
// marker of any value, even empty, they are kept.
TEST(DatabaseFile, TheReseedMarkerDecidesWhetherCategoriesAreReplaced) {
  // marker is the stored value before the open, or nullopt when the settings row is absent.
  // reseeded says whether the old 'own' category is replaced.
  struct Case {
    const char* name;
    std::optional<std::string> marker;
    bool reseeded;
  };
  // Only absence triggers the reseed: "done", "" and "non" all keep the one old category.
  for (const Case& k : {Case{"absent", std::nullopt, true}, Case{"done", "done", false},
                        Case{"empty", "", false}, Case{"other", "non", false}}) {
    SCOPED_TRACE(k.name);
    TempDataHome home;
    const auto file = home.data_dir() / "tiram.sqlite3";
    run_script(file, kOldLayout);
    // The marker is written with a bare connection, so the old file carries it before
    // open_database sees it.
    if (k.marker)
      run_script(file, "INSERT INTO settings VALUES ('rubriques_migration_v1', '" + *k.marker + "')");
    {
      auto c = open_in(home);
      EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories WHERE id = 'own'"), k.reseeded ? 0 : 1);
      EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories"), k.reseeded ? 55 : 1);
      // When the marker is absent, the open writes "done". An existing value is left as it was,
      // the empty string included.
      EXPECT_EQ(text(c, "SELECT value FROM settings WHERE key = 'rubriques_migration_v1'"), k.marker.value_or("done"));
      // Operations keep their labels: they refer to categories by text.
      EXPECT_EQ(count(c, "SELECT COUNT(*) FROM transactions"), 2);
    }
    // The replacement happens once: a second open keeps what the first one left.
    run_script(file, "INSERT INTO finance_categories (id, kind, label) VALUES ('later', 'recette', 'Kermesse')");
    // 'later' was added after the first open. Its survival through the second open shows that a
    // reseed, once marked, is not run again.
    auto c = open_in(home);
    EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories WHERE id = 'later'"), 1);
  }
}

// An interrupted replacement keeps the file's own categories, never half of the defaults,
// and the next open does the whole replacement.
TEST(DatabaseFile, AFailedReseedLeavesTheOldCategoriesAndIsDoneAtTheNextOpen) {
  TempDataHome home;
  const auto file = home.data_dir() / "tiram.sqlite3";
  // The trigger makes any insert into settings abort, so writing the marker fails at the end of
  // the reseed.
  run_script(file, std::string(kOldLayout) +
                       "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'arrêt'); END;");
  auto failed = open_database(AppHandle{});
  ASSERT_FALSE(failed.has_value());
  // The RAISE message comes back as the open's error text.
  EXPECT_EQ(failed.error(), "arrêt");
  {
    auto c = db::Connection::open(file.string());
    ASSERT_TRUE(c.has_value());
    // 'own' is still the only category, so the deletion and the default inserts were rolled back
    // together with the failed marker write.
    EXPECT_EQ(texts(*c, "SELECT id AS v FROM finance_categories"), (std::vector<std::string>{"own"}));
    // Dropping the trigger with a bare connection lets the next open_database finish the reseed,
    // giving 55.
    ASSERT_TRUE(c->exec("DROP TRIGGER refuse").has_value());
  }
  auto c = open_in(home);
  EXPECT_EQ(count(c, "SELECT COUNT(*) FROM finance_categories"), 55);
}

TEST(DatabaseFile, AFileThatIsNotADatabaseFailsAtTheSchemaAndIsLeftAlone) {
  TempDataHome home;
  const auto file = home.data_dir() / "tiram.sqlite3";
  std::filesystem::create_directories(file.parent_path());
  // 2048 bytes of 'x' cannot pass as a SQLite header. The expected error is SQLite's own text.
  const std::string content(2048, 'x');
  std::ofstream(file, std::ios::binary) << content;
  auto c = open_database(AppHandle{});
  ASSERT_FALSE(c.has_value());
  EXPECT_EQ(c.error(), "file is not a database");
  std::ifstream in(file, std::ios::binary);
  // The file must come back byte for byte, so a failed open neither truncates nor rewrites it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
}

// Commits are synced, and between commands the database is the one file alone (no journal
// or write-ahead log beside it), even when a restored file arrives in another journal mode.
TEST(DatabaseFile, CommitsAreSyncedAndTheFileStandsAlone) {
  TempDataHome home;
  const auto file = home.data_dir() / "tiram.sqlite3";
  // The file arrives in WAL mode, a setting SQLite stores in the file itself.
  run_script(file, "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);");
  auto c = open_in(home);
  // The open switches it back to a rollback journal in delete mode, where the journal file is
  // removed at each commit.
  EXPECT_EQ(text(c, "PRAGMA journal_mode"), "delete");
  EXPECT_EQ(count(c, "PRAGMA synchronous"), 3);  // EXTRA
  // After one committed write, no side file may remain next to the database.
  ASSERT_TRUE(c.run("INSERT INTO settings VALUES ('establishment_name', 'x')").has_value());
  for (const char* side : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(file.string() + side)) << side;
}

}  // namespace
}  // namespace tiram::test
