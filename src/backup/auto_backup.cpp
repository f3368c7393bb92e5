/*
 * Makes at most one daily copy of the open database in the automatic-backup folder.
 * auto_backup_loop calls auto_backup_pass at once and then after each hour of sleep. Each pass
 * finds the folder, takes the date stamp and locks the database state. Only when the connection
 * has a file behind it does the pass call daily_backup, which skips a day already copied,
 * snapshots the database and then prunes the daily copies. Every failure ends as one line on the
 * error stream.
 */
#include "backup/auto_backup.hpp"

#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>

#include "backup/backup_names.hpp"
#include "backup/copies.hpp"
#include "commands/dates.hpp"

namespace tiram {
namespace backup {

Result<std::optional<std::filesystem::path>> daily_backup(db::Connection& connection,
                                                          const std::filesystem::path& folder, std::string_view today) {
  const auto path = folder / (std::string(kDailyPrefix) + std::string(today) + std::string(kExtension));
  std::error_code ec;
  // A found entry of today's name, even a dangling symlink, skips the copy. A status check that
  // reports an error falls through to the snapshot.
  if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec)
    return std::nullopt;
  if (auto done = snapshot_database(connection, path); !done) return fail(done.error());
  // Pruning runs only after a new copy. With kDailyKept at 30, the 31st daily copy removes the
  // oldest one.
  prune_backups(folder, kDailyPrefix, kDailyKept);
  return path;
}

void auto_backup_pass(const AppHandle& app, DbState& state, std::ostream& errors) {
  try {
    auto folder = auto_backup_dir(app);
    if (!folder) return;  // no folder this time: the next pass tries again
    // The stamp is taken before the lock, so it is the local date when the pass starts.
    const std::string today = local_time_text(std::string(kDailyStampFormat).c_str());
    // The lock is held through the snapshot and the pruning, so other users of the state wait for
    // the copy.
    auto db = state.lock();
    if (!has_database_file(*db)) return;  // a restore in progress: its placeholder is no copy
    if (auto done = daily_backup(*db, *folder, today); !done)
      errors << "Sauvegarde automatique impossible : " << done.error() << "\n" << std::flush;
  } catch (const std::exception& e) {
    // Any exception, including one from the folder lookup, becomes one line, so the loop keeps
    // running.
    errors << "Sauvegarde automatique impossible : " << e.what() << "\n" << std::flush;
  } catch (...) {
    errors << "Sauvegarde automatique impossible : erreur inconnue\n" << std::flush;
  }
}

}  // namespace backup

void auto_backup_loop(AppHandle app, DbState& state) {
  for (;;) {
    backup::auto_backup_pass(app, state, std::cerr);
    // The hour counts from the end of a pass, so a slow copy delays every later pass.
    std::this_thread::sleep_for(std::chrono::hours(1));
  }
}

}  // namespace tiram
