#include "commands/restore_candidate.hpp"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "backup/durable_files.hpp"
#include "commands/candidate_extent.hpp"
#include "commands/db.hpp"
#include "commands/file_io.hpp"

namespace tiram {
namespace {

namespace fs = std::filesystem;

// The files the engine keeps beside a database while it writes: the rollback journal and
// the write-ahead log. A copy taken with one of them is whole only with it.
constexpr std::string_view kJournalSuffix = "-journal";
constexpr std::string_view kLogSuffix = "-wal";
constexpr std::string_view kJournalSuffixes[] = {kJournalSuffix, kLogSuffix};
constexpr std::string_view kSharedMemorySuffix = "-shm";  // the log's index, made again from the log

// The tables that every version of this system has had: a copy made by an earlier version
// lacks some of the others, which the opening adds.
constexpr std::string_view kOwnTablesQuery =
    "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('settings', 'transactions', "
    "'finance_categories', 'equipment', 'equipment_movements', 'equipment_maintenance')";
constexpr std::int64_t kOwnTableCount = 6;

fs::path beside(const fs::path& file, std::string_view suffix) {
  fs::path side = file;
  side += std::string(suffix);
  return side;
}

bool same_file(const FileDescriptor& opened, const fs::path& other) {
  struct stat a {};
  struct stat b {};
  return ::fstat(opened.get(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

std::uint64_t size_or_zero(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

// The restore writes the staged copy (with its journal or log) and then a safety copy of the
// live data into the data folder: a disk without room for both refuses it before the first byte.
Result<Null> check_room(const fs::path& source, std::uint64_t staged_bytes, const fs::path& database) {
  std::uint64_t needed = staged_bytes + size_or_zero(database);
  for (std::string_view suffix : kJournalSuffixes) needed += size_or_zero(beside(source, suffix));
  struct statvfs disk {};
  if (::statvfs(database.parent_path().c_str(), &disk) != 0) return Null{};  // the copy will say
  const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
  if (free >= needed) return Null{};
  return fail("Espace disque insuffisant pour la restauration : elle demande " + size_text(needed) +
              " dans le dossier de données, il en reste " + size_text(free) +
              ". Les données d'origine n'ont pas été modifiées.");
}

// Takes the journal or log of the chosen file along, when there is one.
Result<Null> stage_journal(const fs::path& source, const fs::path& staged, std::string_view suffix) {
  const fs::path side = beside(source, suffix);
  std::error_code ec;
  if (fs::symlink_status(side, ec).type() == fs::file_type::not_found) return Null{};
  auto copied = backup::copy_file_synced(side, beside(staged, suffix));
  if (!copied)
    return fail("Le fichier « " + side.filename().string() + " » qui accompagne cette copie est illisible (" +
                copied.error() + ") : sans lui la copie serait incomplète, restauration refusée.");
  return Null{};
}

// The integrity check's report on one line, without the heading it may put before it.
std::string first_problem(std::string report) {
  constexpr std::string_view kHeading = "*** in database main ***\n";
  if (report.starts_with(kHeading)) report.erase(0, kHeading.size());
  std::ranges::replace(report, '\n', ' ');
  return report;
}

// Opens the staged copy (the engine rolls back a hot journal or reads the log at the first
// read) and checks it. Left in the rollback-journal mode, so the log is folded in.
Result<Null> check_staged(const fs::path& staged) {
  auto copy = db::Connection::open(staged.string());
  if (!copy) return fail("Fichier illisible : " + copy.error());
  auto integrity = db::query_one_text(*copy, "PRAGMA integrity_check(1)");
  if (!integrity) {
    if (integrity.error() == sqlite3_errstr(SQLITE_NOTADB)) return fail(std::string(kNotABackup));
    return fail("Sauvegarde endommagée, restauration refusée : " + integrity.error());
  }
  if (*integrity != "ok") return fail("Sauvegarde endommagée, restauration refusée : " + first_problem(*integrity));
  auto tables = db::query_one_integer(*copy, kOwnTablesQuery);
  if (!tables || *tables != kOwnTableCount) return fail(std::string(kNotABackup));
  auto settings = db::query_one_integer(*copy, "SELECT 1 FROM settings LIMIT 1");
  if (!settings) return fail(std::string(kNotABackup));
  auto mode = db::query_one_text(*copy, "PRAGMA journal_mode = DELETE");
  if (!mode || *mode != "delete")
    return fail("Fichier illisible : " + (mode ? "mode de journal " + *mode : mode.error()));
  return Null{};
}

}  // namespace

fs::path staging_path(const fs::path& database) { return beside(database, ".restore.tmp"); }

void remove_staged(const fs::path& staged) {
  std::error_code ignored;
  fs::remove(staged, ignored);
  for (std::string_view suffix : kJournalSuffixes) fs::remove(beside(staged, suffix), ignored);
  fs::remove(beside(staged, kSharedMemorySuffix), ignored);
}

Result<Null> stage_candidate(const fs::path& source, const fs::path& database, const fs::path& staged) {
  auto file = open_regular_file(source.string());
  if (!file) return fail("Fichier illisible : " + file.error());
  if (same_file(*file, database))
    return fail("Ce fichier est la base de données en service : choisissez une copie de sauvegarde.");
  remove_staged(staged);  // what an interrupted restore left behind
  auto length = bytes_to_stage(*file, source);
  if (!length) return fail(length.error());
  if (auto room = check_room(source, *length, database); !room) return room;
  const auto refused = [&](std::string text) {
    remove_staged(staged);
    return fail(std::move(text));
  };
  if (auto copied = backup::copy_file_synced(*file, staged, *length); !copied)
    return refused("Échec de la restauration (" + copied.error() +
                   ") : les données d'origine n'ont pas été modifiées.");
  for (std::string_view suffix : kJournalSuffixes)
    if (auto taken = stage_journal(source, staged, suffix); !taken) return refused(taken.error());
  if (auto checked = check_staged(staged); !checked) return refused(checked.error());
  // Closed in the rollback-journal mode: a journal still there was not hot, a log still
  // there was not folded in.
  std::error_code ec;
  if (fs::exists(beside(staged, kLogSuffix), ec))
    return refused("Le journal de cette copie n'a pas pu y être intégré : restauration refusée.");
  std::error_code ignored;
  fs::remove(beside(staged, kJournalSuffix), ignored);
  fs::remove(beside(staged, kSharedMemorySuffix), ignored);
  return Null{};
}

}  // namespace tiram
