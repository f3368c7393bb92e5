// Names, labels, order and pruning of the automatic and safety copies; the manual copy;
// the daily copy and one pass of the automatic-backup thread.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "backup/auto_backup.hpp"
#include "backup/backup_names.hpp"
#include "backup/copies.hpp"
#include "commands/dates.hpp"
#include "sql_probe.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The default one-byte content matters only where a test checks a file's size.
void touch(const fs::path& path, const std::string& content = "x") { std::ofstream(path) << content; }

// Sorted, so the result does not depend on the order the directory is read in.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::ranges::sort(names);
  return names;
}

TEST(BackupNames, KindAndLabel) {
  struct Case {
    std::string name, kind, label;
  };
  const Case cases[] = {
      {"quotidienne-2025-03-14.sqlite3", "quotidienne", "14/03/2025"},
      {"avant-restauration-2025-03-14_09h05.sqlite3", "avant-restauration", "14/03/2025 09:05"},
      {"avant-effacement-2025-11-02_17h40.sqlite3", "avant-effacement", "02/11/2025 17:40"},
      {"avant-effacement-2025-11-02.sqlite3", "avant-effacement", "02/11/2025"},
      {"quotidienne-essai.sqlite3", "quotidienne", "essai"},
      // Second and third safety copies of one minute.
      {"avant-restauration-2025-03-14_09h05_2.sqlite3", "avant-restauration", "14/03/2025 09:05 (2)"},
      {"avant-effacement-2025-03-14_09h05_12.sqlite3", "avant-effacement", "14/03/2025 09:05 (12)"},
      // Not a number of ours: kept in the time text.
      {"avant-effacement-2025-03-14_09h05_02.sqlite3", "avant-effacement", "14/03/2025 09:05_02"},
  };
  // Appending the name to each failure shows which case failed.
  for (const auto& c : cases) {
    const auto parsed = backup::parse_backup_name(c.name);
    EXPECT_EQ(parsed.kind, c.kind) << c.name;
    EXPECT_EQ(parsed.label, c.label) << c.name;
  }
}

// A taken name is skipped whatever the entry is, file or folder. Numbering starts at _2, so with
// the plain name taken by a file and _2 by a folder, the next free name is _3.
TEST(BackupNames, FreeSafetyPathNeverNamesAnExistingEntry) {
  TempDataHome home;
  const auto folder = home.root();
  EXPECT_EQ(backup::free_safety_path(folder, "avant-effacement-", "2025-03-14_09h05")->filename(),
            "avant-effacement-2025-03-14_09h05.sqlite3");
  touch(folder / "avant-effacement-2025-03-14_09h05.sqlite3");
  fs::create_directory(folder / "avant-effacement-2025-03-14_09h05_2.sqlite3");
  EXPECT_EQ(backup::free_safety_path(folder, "avant-effacement-", "2025-03-14_09h05")->filename(),
            "avant-effacement-2025-03-14_09h05_3.sqlite3");
}

// Six avant-effacement copies with a limit of 5 lose the oldest, the 10th. The 8 entries left are
// 5 of these, the restauration copy, the daily copy and the .tmp file, which pruning never
// touches.
TEST(BackupPruning, KeepsTheNewestOfOnePrefixOnly) {
  TempDataHome home;
  const auto folder = home.root();
  for (int day = 10; day <= 15; ++day) touch(folder / ("avant-effacement-2025-03-" + std::to_string(day) + "_09h05.sqlite3"));
  touch(folder / "avant-restauration-2025-01-01_00h00.sqlite3");
  touch(folder / "quotidienne-2024-01-01.sqlite3");
  touch(folder / "avant-effacement-2000-01-01.sqlite3.tmp");
  backup::prune_backups(folder, "avant-effacement-", 5);
  EXPECT_FALSE(fs::exists(folder / "avant-effacement-2025-03-10_09h05.sqlite3"));
  EXPECT_EQ(names_in(folder).size(), 8u);

  // Copies numbered within one minute are pruned in the order they were made: _10 is newer than _2.
  for (const char* name : {"avant-restauration-2025-04-01_10h00.sqlite3", "avant-restauration-2025-04-01_10h00_2.sqlite3",
                           "avant-restauration-2025-04-01_10h00_10.sqlite3"})
    touch(folder / name);
  // The four restauration copies are 01-01, then 04-01 10h00 plain, _2 and _10. With a limit of 2,
  // _2 and _10 stay, because numbers are compared as numbers, not as text.
  backup::prune_backups(folder, "avant-restauration-", 2);
  EXPECT_FALSE(fs::exists(folder / "avant-restauration-2025-01-01_00h00.sqlite3"));
  EXPECT_FALSE(fs::exists(folder / "avant-restauration-2025-04-01_10h00.sqlite3"));
  EXPECT_TRUE(fs::exists(folder / "avant-restauration-2025-04-01_10h00_2.sqlite3"));
  EXPECT_TRUE(fs::exists(folder / "avant-restauration-2025-04-01_10h00_10.sqlite3"));
}

// The automatic copies live in "sauvegardes-auto" under the data folder.
class BackupListing : public CoreFixture {
 protected:
  fs::path folder() const { return home_->data_dir() / "sauvegardes-auto"; }
};

// Listing a folder that does not exist returns an empty array and creates the folder.
TEST_F(BackupListing, EmptyOrMissingFolderListsNothingAndIsCreated) {
  EXPECT_EQ(ok("list_auto_backups"), "[]");
  EXPECT_TRUE(fs::is_directory(folder()));
}

// Expected order is newest first by the text after the prefix. So "x" leads, a bare date comes
// after that day's timed copies, and _2 comes before its plain name. Of the two 09h05 copies of
// different kinds, the restauration one comes first. notes.txt and the .tmp file are not listed.
TEST_F(BackupListing, NewestFirstWithKindsLabelsAndSizes) {
  fs::create_directories(folder());
  touch(folder() / "quotidienne-2025-03-14.sqlite3", "1234");
  touch(folder() / "avant-effacement-2025-03-14_09h05.sqlite3");
  touch(folder() / "avant-effacement-2025-03-14_09h05_2.sqlite3");
  touch(folder() / "avant-restauration-2025-03-14_11h30.sqlite3");
  touch(folder() / "avant-restauration-2025-03-14_09h05.sqlite3");
  touch(folder() / "quotidienne-2025-03-15.sqlite3");
  touch(folder() / "quotidienne-x.sqlite3");
  touch(folder() / "notes.txt");
  touch(folder() / "quotidienne-x.sqlite3.tmp");
  const json list = json::parse(ok("list_auto_backups"));
  std::vector<std::string> rows;
  for (const auto& e : list) {
    // Every record has exactly four keys.
    ASSERT_EQ(e.size(), 4u);
    rows.push_back(e["file_name"].get<std::string>() + " | " + e["kind"].get<std::string>() + " | " +
                   e["label"].get<std::string>());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "quotidienne-x.sqlite3 | quotidienne | x",
                      "quotidienne-2025-03-15.sqlite3 | quotidienne | 15/03/2025",
                      "avant-restauration-2025-03-14_11h30.sqlite3 | avant-restauration | 14/03/2025 11:30",
                      "avant-effacement-2025-03-14_09h05_2.sqlite3 | avant-effacement | 14/03/2025 09:05 (2)",
                      "avant-restauration-2025-03-14_09h05.sqlite3 | avant-restauration | 14/03/2025 09:05",
                      "avant-effacement-2025-03-14_09h05.sqlite3 | avant-effacement | 14/03/2025 09:05",
                      "quotidienne-2025-03-14.sqlite3 | quotidienne | 14/03/2025",
                  }));
  // size_bytes is the file's size: the content "1234" is 4 bytes.
  EXPECT_EQ(list.back()["size_bytes"], 4);
  // Keys in the record's order.
  EXPECT_EQ(list.back().dump(),
            R"({"file_name":"quotidienne-2025-03-14.sqlite3","kind":"quotidienne","label":"14/03/2025","size_bytes":4})");
}

TEST_F(BackupListing, ManualCopyOpensAndNeverOverwrites) {
  const auto target = home_->root() / "copie.sqlite3";
  EXPECT_EQ(ok("backup_database", json{{"path", target.string()}}.dump()), "null");
  // The copy holds the 55 categories of a fresh database, so it is a complete, readable database.
  EXPECT_EQ(value_in_file(target, "SELECT COUNT(*) FROM finance_categories"), "55");
  const auto size = fs::file_size(target);
  exec_sql(*state_, "INSERT INTO settings (key, value) VALUES ('establishment_name', 'après')");
  // The insert made after the first copy lets the checks below show that the refused second copy
  // left the target's size and content unchanged.
  EXPECT_FALSE(err("backup_database", json{{"path", target.string()}}.dump()).empty());
  EXPECT_EQ(fs::file_size(target), size);
  EXPECT_EQ(value_in_file(target, "SELECT COUNT(*) FROM settings WHERE key = 'establishment_name'"), "0");
  // An empty name would be "written" into a temporary file that vanishes: refused.
  EXPECT_EQ(err("backup_database", R"({"path": ""})"), "Aucun fichier de destination n'a été choisi.");
}

// A name shaped like an SQLite URI must be written as a plain file with exactly that name. It is
// resolved against the working folder, which is moved to the test's root for the call.
TEST_F(BackupListing, ManualCopyNameIsAFileNameNeverAnEngineUri) {
  const auto previous = fs::current_path();
  fs::current_path(home_->root());
  EXPECT_EQ(ok("backup_database", R"({"path": "file:copie.sqlite3?mode=memory"})"), "null");
  // Put back right after the call, so later tests run from the previous folder.
  fs::current_path(previous);
  EXPECT_TRUE(fs::exists(home_->root() / "file:copie.sqlite3?mode=memory"));
}

class DailyBackup : public BackupListing {
 protected:
  // Returns what auto_backup_pass wrote to its error stream; an empty text means it reported
  // nothing.
  std::string pass() {
    std::ostringstream errors;
    backup::auto_backup_pass(context_.app, *state_, errors);
    return errors.str();
  }
  // Named from the local date, so the test passes on any day.
  fs::path today_copy() const {
    return folder() / ("quotidienne-" + local_time_text("%Y-%m-%d") + ".sqlite3");
  }
};

// With 30 daily copies present, writing the 31st prunes the oldest, 01-30, and brings the count
// back to 30. The 2020 safety copy is neither counted nor pruned, and the day's stale .tmp is
// removed.
TEST_F(DailyBackup, ThirtyDailyCopiesKeptAndSafetyCopiesNotCounted) {
  fs::create_directories(folder());
  // 30 daily copies: 2025-01-30 to 2025-02-28.
  touch(folder() / "quotidienne-2025-01-30.sqlite3");
  touch(folder() / "quotidienne-2025-01-31.sqlite3");
  for (int day = 1; day <= 28; ++day) {
    char name[64];
    std::snprintf(name, sizeof name, "quotidienne-2025-02-%02d.sqlite3", day);
    touch(folder() / name);
  }
  touch(folder() / "avant-effacement-2020-01-01_00h00.sqlite3");
  touch(folder() / "quotidienne-2025-03-15.sqlite3.tmp", "torn");
  auto db = state_->lock();
  // The outer result fails only on an error. An empty inner value means no copy was due.
  auto written = backup::daily_backup(*db, folder(), "2025-03-15");
  ASSERT_TRUE(written.has_value()) << written.error();
  ASSERT_TRUE(written->has_value());
  EXPECT_EQ((*written)->filename(), "quotidienne-2025-03-15.sqlite3");
  EXPECT_EQ(value_in_file(**written, "SELECT COUNT(*) FROM finance_categories"), "55");
  EXPECT_FALSE(fs::exists(folder() / "quotidienne-2025-01-30.sqlite3"));
  EXPECT_TRUE(fs::exists(folder() / "quotidienne-2025-01-31.sqlite3"));
  EXPECT_TRUE(fs::exists(folder() / "avant-effacement-2020-01-01_00h00.sqlite3"));
  EXPECT_FALSE(fs::exists(folder() / "quotidienne-2025-03-15.sqlite3.tmp"));
  EXPECT_EQ(backup::backup_names(folder(), "quotidienne-").size(), 30u);

  // Today's copy exists: nothing written, nothing pruned. A folder of that name counts too.
  auto again = backup::daily_backup(*db, folder(), "2025-03-15");
  ASSERT_TRUE(again.has_value());
  EXPECT_FALSE(again->has_value());
  // A folder named as the 03-16 copy counts as that day's copy, so nothing is written.
  // backup_names then lists it too: 30 files plus the folder make 31.
  fs::create_directory(folder() / "quotidienne-2025-03-16.sqlite3");
  EXPECT_FALSE(backup::daily_backup(*db, folder(), "2025-03-16")->has_value());
  EXPECT_EQ(backup::backup_names(folder(), "quotidienne-").size(), 31u);
}

TEST_F(DailyBackup, PassWritesTodaysCopyOnce) {
  EXPECT_EQ(pass(), "");
  ASSERT_TRUE(fs::is_regular_file(today_copy()));
  // An unchanged write time after the second pass shows the file was not rewritten.
  const auto first = fs::last_write_time(today_copy());
  EXPECT_EQ(pass(), "");
  EXPECT_EQ(fs::last_write_time(today_copy()), first);
  const json list = json::parse(ok("list_auto_backups"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["kind"], "quotidienne");
}

TEST_F(DailyBackup, AFailedPassWritesOneLineAndTheNextPassTriesAgain) {
  fs::create_directories(folder());
  // replace_extension turns "quotidienne-D.sqlite3" into "quotidienne-D.sqlite3.tmp", the day's
  // temporary path. A non-empty folder there makes the write fail.
  auto blocker = today_copy();
  blocker.replace_extension("sqlite3.tmp");
  fs::create_directory(blocker);
  touch(blocker / "inside");  // a folder that the stale-file clean-up cannot remove
  const std::string line = pass();
  EXPECT_TRUE(line.starts_with("Sauvegarde automatique impossible : ")) << line;
  // The failure gives exactly one line, ending with its newline.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  EXPECT_TRUE(line.ends_with("\n"));
  EXPECT_FALSE(fs::exists(today_copy()));
  // Once the blocker is gone, the next pass writes the copy, so a failed day is retried.
  fs::remove_all(blocker);
  EXPECT_EQ(pass(), "");
  EXPECT_TRUE(fs::is_regular_file(today_copy()));
}

// With a plain file where the folder should be, the pass reports nothing and leaves that file as
// it was.
TEST_F(DailyBackup, AFolderThatCannotBeMadeSkipsThePassSilently) {
  touch(folder());  // a file where the folder should be
  EXPECT_EQ(pass(), "");
  EXPECT_TRUE(fs::is_regular_file(folder()));
}

TEST_F(DailyBackup, ThePlaceholderOfARestoreIsNeverCopied) {
  {
    auto db = state_->lock();
    *db = std::move(*db::Connection::open_memory());
  }
  EXPECT_EQ(pass(), "");
  EXPECT_FALSE(fs::exists(today_copy()));
}

}  // namespace
}  // namespace tiram::test
