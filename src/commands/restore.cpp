// Restoring the whole database from a chosen file or from a copy of the automatic-backup
// folder. The current data are first saved as a safety copy, the chosen file is taken into
// the data folder, and the live file is replaced in one rename; any failure after the
// replacement puts the safety copy back.
#include <optional>
#include <system_error>

#include "backup/backup_names.hpp"
#include "backup/copies.hpp"
#include "backup/durable_files.hpp"
#include "commands/database.hpp"
#include "commands/dates.hpp"
#include "commands/store.hpp"

namespace tiram {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotABackup = "Ce fichier ne ressemble pas à une sauvegarde TIRAM valide.";
constexpr std::string_view kPutBack = " : les données d'origine ont été remises en place.";

// Accepted when it opens (read-only: a missing path creates nothing) and its settings table
// holds a row, as every file this system has opened does.
Result<Null> check_candidate(const fs::path& path) {
  auto candidate = db::Connection::open_read_only(path.string());
  if (!candidate) return fail("Fichier illisible : " + candidate.error());
  auto cursor = candidate->query("SELECT 1 FROM settings LIMIT 1");
  if (!cursor) return fail(std::string(kNotABackup));
  auto row = cursor->next();
  if (!row || !*row) return fail(std::string(kNotABackup));
  return Null{};
}

void install(DbState& state, db::Connection connection) {
  auto db = state.lock();
  *db = std::move(connection);  // closes what stood there
}

fs::path staging_path(const fs::path& database) {
  auto staged = database;
  staged += ".restore.tmp";
  return staged;
}

// Puts the data of before the restore back in place (from the safety copy when the live
// file was already replaced) and reopens them. The answer is always a failure: `cause`
// followed by what became of the original data, never a put-back that did not happen.
Result<Null> roll_back(DbState& state, const fs::path& database, bool file_replaced,
                       const std::optional<fs::path>& safety, const std::string& cause) {
  const auto failed = [&](const std::string& why) {
    std::string text = cause + " : la remise en place des données d'origine a échoué (" + why + ")";
    if (safety) text += " ; elles restent dans la copie de sécurité " + safety->filename().string();
    return fail(text + ".");
  };
  if (file_replaced) {
    if (!safety) return failed("aucune copie de sécurité");
    const auto staged = staging_path(database);
    if (auto done = backup::copy_file_synced(*safety, staged); !done) return failed(done.error());
    if (auto done = backup::rename_over(staged, database); !done) {
      std::error_code ignored;
      fs::remove(staged, ignored);
      return failed(done.error());
    }
  }
  auto reopened = open_database_file(database);
  if (!reopened) return failed(reopened.error());  // the placeholder stays until the next start
  install(state, std::move(*reopened));
  return fail(cause + std::string(kPutBack));
}

}  // namespace

Result<Null> restore_database(const AppHandle& app, DbState& state, const std::string& backup_path) {
  // A relative name is read from the working folder, never as an engine URI ("file:...").
  fs::path source = backup_path;
  if (!source.empty() && source.is_relative()) {
    std::error_code ec;
    source = fs::absolute(source, ec);
    if (ec) return fail("Fichier illisible : " + ec.message());
  }
  if (auto accepted = check_candidate(source); !accepted) return accepted;

  auto database = database_path(app);
  if (!database) return fail(database.error());
  if (std::error_code ec; fs::equivalent(source, *database, ec) && !ec)
    return fail("Ce fichier est la base de données en service : choisissez une copie de sauvegarde.");
  const std::string stamp = local_time_text(std::string(backup::kSafetyStampFormat).c_str());
  const fs::path staged = staging_path(*database);

  std::optional<fs::path> safety;
  {
    auto db = state.lock();
    auto folder = backup::auto_backup_dir(app);
    if (!folder) return fail(folder.error());
    // A placeholder left by a failed restore has nothing to save; copying it would only
    // push a real copy out of the five kept.
    if (backup::has_database_file(*db)) {
      auto path = backup::free_safety_path(*folder, backup::kRestorePrefix, stamp);
      if (path) {
        if (auto done = backup::snapshot_database(*db, *path); !done) path = fail(done.error());
      }
      if (!path) return fail("Copie de sécurité impossible, restauration annulée : " + path.error());
      safety = *path;
    }
    // Taken before the pruning, which removes the oldest copy: possibly the chosen one.
    if (auto done = backup::copy_file_synced(source, staged); !done)
      return fail("Échec de la restauration (" + done.error() + ") : les données d'origine n'ont pas été modifiées.");
    if (safety) backup::prune_backups(*folder, backup::kRestorePrefix, backup::kSafetyKept);
  }

  {
    auto placeholder = db::Connection::open_memory();
    if (!placeholder) {
      std::error_code ignored;
      fs::remove(staged, ignored);
      return fail(placeholder.error());
    }
    install(state, std::move(*placeholder));  // the live file is no longer held open
  }

  if (auto done = backup::rename_over(staged, *database); !done) {
    std::error_code ignored;
    fs::remove(staged, ignored);
    return roll_back(state, *database, false, safety, "Échec de la restauration (" + done.error() + ")");
  }
  auto reopened = open_database_file(*database);
  if (!reopened) return roll_back(state, *database, true, safety, "Sauvegarde inutilisable (" + reopened.error() + ")");
  install(state, std::move(*reopened));
  return Null{};
}

Result<Null> restore_auto_backup(const AppHandle& app, DbState& state, const std::string& file_name) {
  auto folder = backup::auto_backup_dir(app);
  if (!folder) return fail(folder.error());
  if (!backup::is_backup_file_name(file_name)) return fail("Nom de sauvegarde invalide.");
  const fs::path path = *folder / file_name;
  // Only a plain file of the folder: a link could lead anywhere.
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular) return fail("Cette sauvegarde n'existe plus.");
  return restore_database(app, state, path.string());
}

}  // namespace tiram
