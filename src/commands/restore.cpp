// Restoring the whole database from a chosen file or from a copy of the automatic-backup
// folder. The chosen file is taken into the data folder and checked there, the current data
// are saved as a safety copy, and the live file is replaced in one rename; any failure after
// the replacement puts the safety copy back.
#include <optional>
#include <system_error>

#include "backup/backup_names.hpp"
#include "backup/copies.hpp"
#include "backup/durable_files.hpp"
#include "commands/database.hpp"
#include "commands/dates.hpp"
#include "commands/restore_candidate.hpp"
#include "commands/store.hpp"

namespace tiram {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPutBack = " : les données d'origine ont été remises en place.";

void install(DbState& state, db::Connection connection) {
  auto db = state.lock();
  *db = std::move(connection);  // closes what stood there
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
      remove_staged(staged);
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
  // A relative name is read from the working folder.
  fs::path source = backup_path;
  if (!source.empty() && source.is_relative()) {
    std::error_code ec;
    source = fs::absolute(source, ec);
    if (ec) return fail("Fichier illisible : " + ec.message());
  }
  auto database = database_path(app);
  if (!database) return fail(database.error());
  // Taken aside and checked before anything else: a refused file changes nothing.
  const fs::path staged = staging_path(*database);
  if (auto accepted = stage_candidate(source, *database, staged); !accepted) return accepted;
  const std::string stamp = local_time_text(std::string(backup::kSafetyStampFormat).c_str());

  std::optional<fs::path> safety;
  {
    auto db = state.lock();
    const auto cancelled = [&](std::string text) {
      remove_staged(staged);
      return fail(std::move(text));
    };
    auto folder = backup::auto_backup_dir(app);
    if (!folder) return cancelled(folder.error());
    // A placeholder left by a failed restore has nothing to save; copying it would only
    // push a real copy out of the five kept.
    if (backup::has_database_file(*db)) {
      auto path = backup::free_safety_path(*folder, backup::kRestorePrefix, stamp);
      if (path) {
        if (auto done = backup::snapshot_database(*db, *path); !done) path = fail(done.error());
      }
      if (!path) return cancelled("Copie de sécurité impossible, restauration annulée : " + path.error());
      safety = *path;
      // The chosen file is already taken aside: the pruning may remove it (the oldest copy).
      backup::prune_backups(*folder, backup::kRestorePrefix, backup::kSafetyKept);
    }
  }

  {
    auto placeholder = db::Connection::open_memory();
    if (!placeholder) {
      remove_staged(staged);
      return fail(placeholder.error());
    }
    install(state, std::move(*placeholder));  // the live file is no longer held open
  }

  if (auto done = backup::rename_over(staged, *database); !done) {
    remove_staged(staged);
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
