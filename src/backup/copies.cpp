/*
 * Locates the automatic-backup folder and writes, lists and prunes the copies in it.
 * snapshot_database writes through VACUUM INTO into a ".tmp" file, syncs it and renames it over
 * the target, so a listed name holds a finished copy. backup_names gathers the matching entries.
 * prune_backups sorts them with backup_order and deletes from the oldest.
 */
#include "backup/copies.hpp"

#include <algorithm>
#include <system_error>

#include "backup/backup_names.hpp"
#include "backup/durable_files.hpp"

namespace tiram::backup {

Result<std::filesystem::path> auto_backup_dir(const AppHandle& app) {
  auto data = app.app_data_dir();
  if (!data) return fail(data.error());
  const auto folder = *data / std::string(kFolderName);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail(ec.message());
  return folder;
}

bool has_database_file(db::Connection& connection) {
  if (!connection.is_open()) return false;
  // The engine reports an empty filename for an in-memory or temporary database.
  const char* file = sqlite3_db_filename(connection.handle(), "main");
  return file != nullptr && *file != '\0';
}

Result<Null> snapshot_database(db::Connection& connection, const std::filesystem::path& target) {
  if (!has_database_file(connection)) return fail(std::string(kNothingToCopy));
  auto temporary = target;
  // "x.sqlite3" becomes "x.sqlite3.tmp". That name does not end in ".sqlite3", so backup_names
  // never lists a leftover.
  temporary.replace_extension("sqlite3.tmp");
  std::error_code ignored;
  // VACUUM INTO refuses an existing non-empty target, so a leftover must be removed first.
  std::filesystem::remove(temporary, ignored);  // what an interrupted copy left behind
  if (auto done = connection.run("VACUUM INTO ?1", temporary.string()); !done) return fail(done.error());
  if (auto done = sync_file(temporary); !done) return done;
  return rename_over(temporary, target);
}

std::vector<std::string> backup_names(const std::filesystem::path& folder, std::string_view prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return names;
  // A failed step ends the iteration.
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (is_valid_utf8(name) && name.starts_with(prefix) && name.ends_with(kExtension)) names.push_back(std::move(name));
  }
  return names;
}

void prune_backups(const std::filesystem::path& folder, std::string_view prefix, std::size_t keep) {
  auto names = backup_names(folder, prefix);
  if (names.size() <= keep) return;
  // Sorting by (stem, sequence) ascending puts the oldest first.
  std::ranges::sort(names, {}, [](const std::string& name) { return backup_order(name); });
  // Example: with 32 names and keep 30, indices 0 and 1 are removed.
  for (std::size_t i = 0; i + keep < names.size(); ++i) {
    std::error_code ignored;
    std::filesystem::remove(folder / names[i], ignored);
  }
}

}  // namespace tiram::backup
