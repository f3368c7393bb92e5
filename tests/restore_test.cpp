// Restores from a chosen file and from the automatic-backup folder: the data come back,
// refused files change nothing, failures put the original data back (or say they could not).
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "backup/auto_backup.hpp"
#include "backup/copies.hpp"
#include "commands/dates.hpp"
#include "sql_probe.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kNotABackup = "Ce fichier ne ressemble pas à une sauvegarde TIRAM valide.";
constexpr const char* kNameSql = "SELECT value FROM settings WHERE key = 'establishment_name'";

class Restore : public CoreFixture {
 protected:
  fs::path folder() const { return home_->data_dir() / "sauvegardes-auto"; }
  fs::path live() const { return home_->data_dir() / "tiram.sqlite3"; }

  void set_name(const std::string& name) {
    auto db = state_->lock();
    auto done = db->run(
        "INSERT INTO settings (key, value) VALUES ('establishment_name', ?1) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        name);
    ASSERT_TRUE(done.has_value()) << done.error();
  }
  std::string name_now() { return value_of(*state_, kNameSql); }

  // A manual copy of the current data, holding `name`.
  fs::path copy_named(const std::string& name, const fs::path& where) {
    set_name(name);
    EXPECT_EQ(ok("backup_database", json{{"path", where.string()}}.dump()), "null");
    return where;
  }

  std::string restore(const fs::path& path) { return ok("restore_database", json{{"backupPath", path.string()}}.dump()); }
  std::string restore_fails(const fs::path& path) {
    return err("restore_database", json{{"backupPath", path.string()}}.dump());
  }

  // The establishment names held by the safety copies of the restores.
  std::multiset<std::string> safety_names() {
    std::multiset<std::string> names;
    for (const auto& file : backup::backup_names(folder(), "avant-restauration-"))
      names.insert(value_in_file(folder() / file, kNameSql));
    return names;
  }
};

TEST_F(Restore, DataComeBackFromAManualCopy) {
  const auto copy = copy_named("Collège d'avant", home_->root() / "copie.sqlite3");
  exec_sql(*state_, "INSERT INTO equipment (id, category, name) VALUES ('e1', 'Mobilier', 'Chaise')");
  set_name("Collège d'après");
  EXPECT_EQ(restore(copy), "null");
  EXPECT_EQ(name_now(), "Collège d'avant");
  EXPECT_EQ(value_of(*state_, "SELECT COUNT(*) FROM equipment"), "0");
  EXPECT_EQ(value_of(*state_, "PRAGMA foreign_keys"), "1");
  EXPECT_TRUE(fs::exists(copy));
  // The data of before the restore are kept in a safety copy.
  EXPECT_EQ(safety_names(), std::multiset<std::string>{"Collège d'après"});
  EXPECT_FALSE(fs::exists(live().string() + ".restore.tmp"));
}

TEST_F(Restore, RefusedFilesChangeNothing) {
  set_name("Réel");
  const auto foreign = home_->root() / "autre.sqlite3";
  {
    auto other = db::Connection::open(foreign.string());
    exec_sql(*other, "CREATE TABLE x (y); INSERT INTO x VALUES (1)");
  }
  const auto empty_settings = home_->root() / "vide.sqlite3";
  {
    auto other = db::Connection::open(empty_settings.string());
    exec_sql(*other, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  }
  std::ofstream(home_->root() / "texte.db") << "Ceci n'est pas une base.";
  std::ofstream(home_->root() / "zero.sqlite3");
  const auto missing = home_->root() / "absent" / "copie.sqlite3";

  struct Case {
    fs::path path;
    std::string error;
  };
  const Case cases[] = {
      {foreign, kNotABackup},
      {empty_settings, kNotABackup},
      {home_->root() / "texte.db", kNotABackup},
      {home_->root() / "zero.sqlite3", kNotABackup},
      {missing, "Fichier illisible : unable to open database file"},
      {live(), "Ce fichier est la base de données en service : choisissez une copie de sauvegarde."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(restore_fails(c.path), c.error) << c.path;
    EXPECT_EQ(name_now(), "Réel") << c.path;
  }
  EXPECT_FALSE(fs::exists(missing.parent_path()));
  EXPECT_TRUE(safety_names().empty());
  EXPECT_EQ(fs::file_size(home_->root() / "zero.sqlite3"), 0u);

  // The live file reached through a link is still the live file.
  fs::create_symlink(live(), home_->root() / "lien.sqlite3");
  EXPECT_EQ(restore_fails(home_->root() / "lien.sqlite3"), cases[5].error);
}

TEST_F(Restore, AFileTheSchemaCannotOpenIsRolledBack) {
  set_name("Réel");
  exec_sql(*state_, "INSERT INTO equipment (id, category, name) VALUES ('e1', 'Mobilier', 'Chaise')");
  // Looks like a copy (settings with a row) but the schema cannot index its "equipment".
  const auto trap = home_->root() / "piege.sqlite3";
  {
    auto other = db::Connection::open(trap.string());
    exec_sql(*other,
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
             "INSERT INTO settings VALUES ('establishment_name', 'Piège');"
             "CREATE VIEW equipment AS SELECT 1 AS category");
  }
  EXPECT_EQ(restore_fails(trap),
            "Sauvegarde inutilisable (views may not be indexed) : les données d'origine ont été remises en place.");
  EXPECT_EQ(name_now(), "Réel");
  EXPECT_EQ(value_of(*state_, "SELECT name FROM equipment"), "Chaise");
  EXPECT_EQ(value_of(*state_, "PRAGMA foreign_keys"), "1");
  EXPECT_EQ(safety_names(), std::multiset<std::string>{"Réel"});
}

TEST_F(Restore, AFailedRollBackSaysSoAndTheNextRestoreRecovers) {
  const auto good = copy_named("Bonne copie", home_->root() / "bonne.sqlite3");
  set_name("Réel");
  // Data that this connection holds but that no fresh open accepts: the refile of the old
  // maintenance category meets a trigger that refuses it.
  exec_sql(*state_,
           "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method) "
           "VALUES ('t1', '2024-2025', 'depense', 'Entretien / Réparations', 10, '2024-10-01', 'especes');"
           "CREATE TRIGGER no_refile BEFORE UPDATE ON transactions BEGIN SELECT RAISE(ABORT, 'refile refusé'); END");
  const auto trap = home_->root() / "piege.sqlite3";
  {
    auto other = db::Connection::open(trap.string());
    exec_sql(*other,
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
             "INSERT INTO settings VALUES ('k', 'v'); CREATE VIEW equipment AS SELECT 1 AS category");
  }
  const std::string text = restore_fails(trap);
  const auto safety = backup::backup_names(folder(), "avant-restauration-");
  ASSERT_EQ(safety.size(), 1u);
  EXPECT_EQ(text,
            "Sauvegarde inutilisable (views may not be indexed) : la remise en place des données d'origine a échoué "
            "(refile refusé) ; elles restent dans la copie de sécurité " + safety[0] + ".");
  EXPECT_EQ(value_in_file(folder() / safety[0], kNameSql), "Réel");

  // The placeholder stands: commands fail, the automatic copy writes nothing.
  EXPECT_TRUE(name_now().starts_with("<error: no such table")) << name_now();
  std::ostringstream errors;
  backup::auto_backup_pass(context_.app, *state_, errors);
  EXPECT_EQ(errors.str(), "");
  EXPECT_TRUE(backup::backup_names(folder(), "quotidienne-").empty());
  // A manual copy of the placeholder would be an empty base announced as saved.
  const auto manual = home_->root() / "manuelle.sqlite3";
  EXPECT_EQ(err("backup_database", json{{"path", manual.string()}}.dump()), "aucune base de données ouverte à copier");
  EXPECT_FALSE(fs::exists(manual));

  // Restoring a good copy works, without saving the empty placeholder as a safety copy.
  EXPECT_EQ(restore(good), "null");
  EXPECT_EQ(name_now(), "Bonne copie");
  EXPECT_EQ(backup::backup_names(folder(), "avant-restauration-"), safety);
}

TEST_F(Restore, TwoRestoresInOneMinuteKeepBothSafetyCopiesAndCanBeUndone) {
  const auto copy = copy_named("Copie", home_->root() / "copie.sqlite3");
  set_name("Réel");
  EXPECT_EQ(restore(copy), "null");
  EXPECT_EQ(name_now(), "Copie");
  // Going back to the safety copy just made: it is copied before a new one is written.
  const auto first = backup::backup_names(folder(), "avant-restauration-");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(ok("restore_auto_backup", json{{"fileName", first[0]}}.dump()), "null");
  EXPECT_EQ(name_now(), "Réel");
  EXPECT_EQ(safety_names(), (std::multiset<std::string>{"Réel", "Copie"}));
  EXPECT_EQ(value_in_file(folder() / first[0], kNameSql), "Réel");
}

TEST_F(Restore, TheOldestOfFiveSafetyCopiesCanBeRestored) {
  fs::create_directories(folder());
  for (int i = 1; i <= 5; ++i)
    copy_named("Ancien " + std::to_string(i), folder() / ("avant-restauration-2020-01-0" + std::to_string(i) + "_10h00.sqlite3"));
  set_name("Réel");
  EXPECT_EQ(ok("restore_auto_backup", R"({"fileName": "avant-restauration-2020-01-01_10h00.sqlite3"})"), "null");
  EXPECT_EQ(name_now(), "Ancien 1");
  // The restored copy made room for the new safety copy.
  EXPECT_EQ(safety_names(), (std::multiset<std::string>{"Ancien 2", "Ancien 3", "Ancien 4", "Ancien 5", "Réel"}));
}

TEST_F(Restore, AutomaticCopyNamesAreCheckedBeforeAnything) {
  set_name("Réel");
  fs::create_directories(folder());
  copy_named("Dehors", home_->root() / "dehors.sqlite3");
  set_name("Réel");
  fs::create_symlink(home_->root() / "dehors.sqlite3", folder() / "quotidienne-2025-03-13.sqlite3");
  fs::create_directory(folder() / "quotidienne-2025-03-12.sqlite3");
  struct Case {
    std::string name, error;
  };
  const std::string invalid = "Nom de sauvegarde invalide.";
  const std::string gone = "Cette sauvegarde n'existe plus.";
  const Case cases[] = {
      {"../tiram.sqlite3", invalid},
      {"quotidienne-../../dehors.sqlite3", invalid},
      {"quotidienne-a/b.sqlite3", invalid},
      {"quotidienne-a\\b.sqlite3", invalid},
      {"tiram.sqlite3", invalid},
      {"quotidienne-2025-03-14.db", invalid},
      {"quotidienne-2025-03-14\n.sqlite3", invalid},
      {"quotidienne-2025\x7f-03-14.sqlite3", invalid},
      {"quotidienne-2025-03-14.sqlite3", gone},
      {"quotidienne-2025-03-12.sqlite3", gone},  // a folder
      {"quotidienne-2025-03-13.sqlite3", gone},  // a link leading out of the folder
  };
  for (const auto& c : cases) EXPECT_EQ(err("restore_auto_backup", json{{"fileName", c.name}}.dump()), c.error) << c.name;
  EXPECT_EQ(name_now(), "Réel");
  EXPECT_TRUE(safety_names().empty());
}

}  // namespace
}  // namespace tiram::test
