// Restores from a chosen file and from the automatic-backup folder: the data come back,
// refused files change nothing, failures put the original data back (or say they could not).
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "backup/auto_backup.hpp"
#include "backup/copies.hpp"
#include "commands/candidate_extent.hpp"
#include "commands/database.hpp"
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

  // Live data spread over many pages, so that damage to one page is damage to real rows.
  void fill_live() {
    set_name("Réel");
    exec_sql(*state_,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
             "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, note) "
             "SELECT 't' || i, '2024-2025', 'recette', 'Dons', i * 100, '2024-10-01', 'especes', "
             "printf('%.200c', 'x') FROM n");
  }
  std::string live_rows() {
    return value_of(*state_,
                    "SELECT (SELECT group_concat(key || '=' || value, '|') FROM settings) || '#' || "
                    "(SELECT COUNT(*) || ':' || TOTAL(amount) FROM transactions)");
  }

  // A manual copy, then the same bytes with one page changed: its page header overwritten,
  // as a bad sector or an interrupted transfer would leave it.
  fs::path damaged_copy(const fs::path& where, std::size_t page_from_end) {
    copy_named("Réel", where);
    std::string bytes = file_bytes(where);
    const std::size_t page = 4096;
    EXPECT_EQ(bytes.size() % page, 0u);
    const std::size_t at = bytes.size() - page * page_from_end;
    for (std::size_t i = 0; i < 12; ++i) bytes[at + i] = static_cast<char>(~bytes[at + i]);
    std::ofstream(where, std::ios::binary | std::ios::trunc) << bytes;
    return where;
  }

  // Looks like a copy (this system's tables, settings with a row) but the schema cannot
  // index its "equipment": it passes the checks and fails only once opened in place.
  static fs::path make_trap(const fs::path& path) {
    auto other = db::Connection::open(path.string());
    exec_sql(*other,
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
             "INSERT INTO settings VALUES ('establishment_name', 'Piège');"
             "CREATE TABLE transactions (x); CREATE TABLE finance_categories (x); CREATE TABLE equipment (x);"
             "CREATE TABLE equipment_movements (x); CREATE TABLE equipment_maintenance (x);");
    return path;
  }
  static inline const std::string kTrapError = "no such column: category";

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
      {missing, "Fichier illisible : No such file or directory (os error 2)"},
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
  const auto trap = make_trap(home_->root() / "piege.sqlite3");
  EXPECT_EQ(restore_fails(trap),
            "Sauvegarde inutilisable (" + kTrapError + ") : les données d'origine ont été remises en place.");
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
  const auto trap = make_trap(home_->root() / "piege.sqlite3");
  const std::string text = restore_fails(trap);
  const auto safety = backup::backup_names(folder(), "avant-restauration-");
  ASSERT_EQ(safety.size(), 1u);
  EXPECT_EQ(text, "Sauvegarde inutilisable (" + kTrapError +
                      ") : la remise en place des données d'origine a échoué (refile refusé) ; elles restent dans la "
                      "copie de sécurité " +
                      safety[0] + ".");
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

TEST_F(Restore, HostileFilesAreRefusedAndTheLiveDataStayAsTheyWere) {
  fill_live();
  const fs::path root = home_->root();
  const auto damaged = damaged_copy(root / "abimee.sqlite3", 1);
  const auto truncated = copy_named("Réel", root / "tronquee.sqlite3");
  fs::resize_file(truncated, fs::file_size(truncated) / 2 / 4096 * 4096);
  std::ofstream(root / "vide.sqlite3");
  std::ofstream(root / "texte.sqlite3") << "Ceci n'est pas une base.\n";
  const auto foreign = root / "autre.sqlite3";
  {
    auto other = db::Connection::open(foreign.string());
    exec_sql(*other,
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
             "INSERT INTO settings VALUES ('theme', 'sombre'); CREATE TABLE eleves (nom TEXT)");
  }
  fs::create_directory(root / "dossier.sqlite3");
  ASSERT_EQ(::mkfifo((root / "tube.sqlite3").c_str(), 0600), 0);
  fs::create_symlink(live(), root / "lien.sqlite3");
  fs::create_hard_link(live(), root / "meme-fichier.sqlite3");
  // A log beside the copy that cannot be taken with it: the copy alone would be a part.
  const auto with_bad_log = copy_named("Réel", root / "journal-dossier.sqlite3");
  fs::create_directory(root / "journal-dossier.sqlite3-wal");

  const std::string damaged_text = "Sauvegarde endommagée, restauration refusée : ";
  const std::string special =
      "Fichier illisible : Ce chemin ne désigne pas un fichier ordinaire (tube nommé, périphérique ou socket).";
  const std::string live_file = "Ce fichier est la base de données en service : choisissez une copie de sauvegarde.";
  struct Case {
    fs::path path;
    std::string error;
    bool prefix_only = false;  // the engine's words follow
  };
  const Case cases[] = {
      {damaged, damaged_text, true},
      {truncated, damaged_text, true},
      {root / "vide.sqlite3", kNotABackup},
      {root / "texte.sqlite3", kNotABackup},
      {foreign, kNotABackup},
      {root / "dossier.sqlite3", "Fichier illisible : Is a directory (os error 21)"},
      {root / "tube.sqlite3", special},
      {"/dev/zero", special},
      {root / "lien.sqlite3", live_file},
      {root / "meme-fichier.sqlite3", live_file},
      {with_bad_log,
       "Le fichier « journal-dossier.sqlite3-wal » qui accompagne cette copie est illisible (Is a directory (os "
       "error 21)) : sans lui la copie serait incomplète, restauration refusée."},
  };
  const std::string rows_before = live_rows();
  const std::string bytes_before = file_bytes(live());
  for (const auto& c : cases) {
    const std::string text = restore_fails(c.path);
    if (c.prefix_only) {
      EXPECT_TRUE(text.starts_with(c.error) && text.size() > c.error.size() && text.find('\n') == std::string::npos)
          << c.path << ": " << text;
    } else {
      EXPECT_EQ(text, c.error) << c.path;
    }
    EXPECT_EQ(live_rows(), rows_before) << c.path;
    EXPECT_TRUE(file_bytes(live()) == bytes_before) << c.path;
  }
  EXPECT_TRUE(safety_names().empty());
  for (const auto& entry : fs::directory_iterator(home_->data_dir()))
    EXPECT_FALSE(entry.path().filename().string().find("restore") != std::string::npos) << entry.path();

  // The untouched file opens again as at any start.
  auto reopened = open_database_file(live());
  ASSERT_TRUE(reopened.has_value()) << reopened.error();
  EXPECT_EQ(value_of(*reopened, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(value_of(*reopened, kNameSql), "Réel");
}

// The header is read before anything is copied: a huge file answers at once, without
// filling the disk. The tails here are sparse, so the files take no room.
TEST_F(Restore, OversizedFilesAreRefusedBeforeAnythingIsCopied) {
  fill_live();
  const fs::path root = home_->root();
  constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
  const auto zeros = root / "zeros.sqlite3";
  std::ofstream(zeros).close();
  fs::resize_file(zeros, 16 * kGiB);
  const auto padded = copy_named("Réel", root / "rallongee.sqlite3");
  const std::uint64_t database_size = fs::file_size(padded);
  fs::resize_file(padded, database_size + 8 * kGiB);
  // A sound header declaring 8 Tio (2^27 pages of 64 Kio), as large as the file: more than
  // the disk holds.
  const auto huge = copy_named("Réel", root / "immense.sqlite3");
  {
    std::string bytes = file_bytes(huge);
    bytes[16] = 0, bytes[17] = 1;
    bytes[28] = 8, bytes[29] = bytes[30] = bytes[31] = 0;
    std::ofstream(huge, std::ios::binary | std::ios::trunc) << bytes;
    fs::resize_file(huge, std::uint64_t{1} << 43);
  }
  const auto odd_page = copy_named("Réel", root / "page-impossible.sqlite3");
  {
    std::string bytes = file_bytes(odd_page);
    bytes[16] = 0x30, bytes[17] = 0;  // 12288: not a power of two
    std::ofstream(odd_page, std::ios::binary | std::ios::trunc) << bytes;
  }

  struct Case {
    fs::path path;
    std::string error;
  };
  const Case cases[] = {
      {zeros, kNotABackup},
      {padded, "Sauvegarde endommagée, restauration refusée : le fichier fait 8,0 Gio alors que la base qu'il "
               "contient en déclare " + size_text(database_size) + "."},
      {huge, "Espace disque insuffisant pour la restauration : elle demande "},
      {odd_page, kNotABackup},
  };
  const std::string bytes_before = file_bytes(live());
  for (const auto& c : cases) {
    const std::string text = restore_fails(c.path);
    EXPECT_TRUE(text.starts_with(c.error)) << c.path << ": " << text;
    EXPECT_TRUE(file_bytes(live()) == bytes_before) << c.path;
    EXPECT_EQ(name_now(), "Réel") << c.path;
  }
  EXPECT_TRUE(safety_names().empty());
  for (const auto& entry : fs::directory_iterator(home_->data_dir()))
    EXPECT_FALSE(entry.path().filename().string().find("restore") != std::string::npos) << entry.path();
}

// A copy with a little more than its database (a transfer that rounded the file up) is
// restored without its tail; the tail itself may be anything.
TEST_F(Restore, ASmallTailIsLeftOutAndALargerOneRefused) {
  const fs::path root = home_->root();
  struct Case {
    std::uint64_t tail;
    bool restored;
  };
  const Case cases[] = {{4096, true}, {kTailSlack, true}, {kTailSlack + 1, false}};
  for (const auto& c : cases) {
    const auto copy = copy_named("Copie " + std::to_string(c.tail), root / ("queue-" + std::to_string(c.tail) + ".sqlite3"));
    const std::uint64_t database_size = fs::file_size(copy);
    std::ofstream(copy, std::ios::binary | std::ios::app) << std::string(c.tail, 'x');
    set_name("Réel");
    if (c.restored) {
      EXPECT_EQ(restore(copy), "null") << c.tail;
      EXPECT_EQ(name_now(), "Copie " + std::to_string(c.tail));
      EXPECT_EQ(value_of(*state_, "PRAGMA integrity_check"), "ok");
      EXPECT_EQ(fs::file_size(live()), database_size) << c.tail;
    } else {
      EXPECT_TRUE(restore_fails(copy).starts_with("Sauvegarde endommagée, restauration refusée : le fichier fait "));
      EXPECT_EQ(name_now(), "Réel");
    }
  }
}

// A restore ended before its rename (the program closed, the power cut) leaves its staged copy;
// the next start removes it and opens the live file as it was.
TEST_F(Restore, ACopyLeftStagedIsRemovedAtTheNextStart) {
  const fs::path staged = live().string() + ".restore.tmp";
  copy_named("À moitié", staged);
  set_name("Réel");
  for (const char* side : {"-journal", "-wal", "-shm"}) std::ofstream(staged.string() + side) << "reste";
  state_.reset();
  auto reopened = open_database(context_.app);
  ASSERT_TRUE(reopened.has_value()) << reopened.error();
  EXPECT_EQ(value_of(*reopened, kNameSql), "Réel");
  for (const char* side : {"", "-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(staged.string() + side)) << side;
}

TEST_F(Restore, ACopyTakenWithItsWriteAheadLogIsRestoredWhole) {
  fill_live();
  const fs::path root = home_->root();
  const auto source = copy_named("Avant le journal", root / "source.sqlite3");
  const auto copy = root / "copie.sqlite3";
  {
    // Another program still has the file open in WAL mode: its last change is in the log only.
    auto writer = db::Connection::open(source.string());
    exec_sql(*writer,
             "PRAGMA journal_mode = WAL;"
             "UPDATE settings SET value = 'Dans le journal' WHERE key = 'establishment_name'");
    ASSERT_TRUE(fs::exists(root / "source.sqlite3-wal"));
    fs::copy_file(source, copy);
    fs::copy_file(root / "source.sqlite3-wal", root / "copie.sqlite3-wal");
    fs::copy_file(source, root / "sans-journal.sqlite3");
  }
  set_name("Réel");
  // The file alone holds the state before the log: taking it without the log loses a change.
  EXPECT_EQ(restore(root / "sans-journal.sqlite3"), "null");
  EXPECT_EQ(name_now(), "Avant le journal");

  const std::string copy_bytes = file_bytes(copy);
  const std::string log_bytes = file_bytes(root / "copie.sqlite3-wal");
  EXPECT_EQ(restore(copy), "null");
  EXPECT_EQ(name_now(), "Dans le journal");
  EXPECT_EQ(value_of(*state_, "PRAGMA journal_mode"), "delete");
  EXPECT_EQ(value_of(*state_, "SELECT COUNT(*) FROM transactions"), "300");
  for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(live().string() + side)) << side;
  // The chosen files are only read.
  EXPECT_TRUE(file_bytes(copy) == copy_bytes);
  EXPECT_TRUE(file_bytes(root / "copie.sqlite3-wal") == log_bytes);

  // With a log beside it, pages past the file's declared end may be a checkpoint's leftovers:
  // the tail is left out, not judged.
  set_name("Réel");
  fs::resize_file(copy, copy_bytes.size() + (std::uint64_t{2} << 30));
  EXPECT_EQ(restore(copy), "null");
  EXPECT_EQ(name_now(), "Dans le journal");
  EXPECT_EQ(value_of(*state_, "PRAGMA integrity_check"), "ok");
}

TEST_F(Restore, ACopyTakenMidWriteIsRestoredWithItsJournalRolledBack) {
  fill_live();
  const fs::path root = home_->root();
  const auto source = copy_named("Avant l'écriture", root / "source.sqlite3");
  const std::string totals = value_in_file(source, "SELECT TOTAL(amount) FROM transactions");
  const auto copy = root / "en-cours.sqlite3";
  {
    // A write in progress with a small cache: changed pages already reach the file, and the
    // journal beside it holds their old content. The copy is taken at that moment.
    auto writer = db::Connection::open(source.string());
    exec_sql(*writer,
             "PRAGMA cache_size = 10; BEGIN;"
             "UPDATE settings SET value = 'Jamais validé' WHERE key = 'establishment_name';"
             "UPDATE transactions SET amount = amount + 1, note = note || 'y'");
    ASSERT_TRUE(fs::exists(root / "source.sqlite3-journal"));
    fs::copy_file(source, copy);
    fs::copy_file(root / "source.sqlite3-journal", root / "en-cours.sqlite3-journal");
    exec_sql(*writer, "ROLLBACK");
  }
  EXPECT_FALSE(file_bytes(copy) == file_bytes(source));  // the copy alone holds half a write

  set_name("Réel");
  EXPECT_EQ(restore(copy), "null");
  EXPECT_EQ(name_now(), "Avant l'écriture");
  EXPECT_EQ(value_of(*state_, "SELECT TOTAL(amount) FROM transactions"), totals);
  EXPECT_EQ(value_of(*state_, "PRAGMA integrity_check"), "ok");
  EXPECT_TRUE(fs::exists(root / "en-cours.sqlite3-journal"));  // the user's files stay as they were
  for (const char* side : {"-wal", "-journal"}) EXPECT_FALSE(fs::exists(live().string() + side)) << side;
}

TEST_F(Restore, ADamagedAutomaticCopyIsRefusedToo) {
  fill_live();
  fs::create_directories(folder());
  damaged_copy(folder() / "quotidienne-2025-03-14.sqlite3", 2);
  const std::string bytes_before = file_bytes(live());
  const std::string text = err("restore_auto_backup", R"({"fileName": "quotidienne-2025-03-14.sqlite3"})");
  EXPECT_TRUE(text.starts_with("Sauvegarde endommagée, restauration refusée : ")) << text;
  EXPECT_TRUE(file_bytes(live()) == bytes_before);
  EXPECT_EQ(name_now(), "Réel");
}

}  // namespace
}  // namespace tiram::test
