// The manual copy and the listing of the automatic-backup folder.
#include <algorithm>
#include <system_error>

#include "backup/backup_names.hpp"
#include "backup/copies.hpp"
#include "commands/store.hpp"
#include "lib/json_writer.hpp"

namespace tiram {

void write_json(JsonWriter& w, const AutoBackupEntry& entry) {
  w.begin_object();
  w.field("file_name", entry.file_name);
  w.field("kind", entry.kind);
  w.field("label", entry.label);
  w.field("size_bytes", entry.size_bytes);
  w.end_object();
}

Result<Null> backup_database(DbState& state, const std::string& path) {
  // The engine would "copy" to an empty name into a temporary file that vanishes at once.
  if (path.empty()) return fail("Aucun fichier de destination n'a été choisi.");
  // A relative name is read from the working folder, never as an engine URI ("file:...").
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::absolute(path, ec);
  if (ec) return fail(ec.message());
  auto db = state.lock();
  // The placeholder left by a failed restore would be "copied" as an empty database.
  if (!backup::has_database_file(*db)) return fail(std::string(backup::kNothingToCopy));
  if (auto done = db->run("VACUUM INTO ?1", target.string()); !done) return fail(done.error());
  return Null{};
}

Result<std::vector<AutoBackupEntry>> list_auto_backups(const AppHandle& app) {
  auto folder = backup::auto_backup_dir(app);
  if (!folder) return fail(folder.error());
  std::vector<AutoBackupEntry> entries;
  for (std::string_view prefix : backup::kPrefixes) {
    for (auto& name : backup::backup_names(*folder, prefix)) {
      auto parsed = backup::parse_backup_name(name);
      std::error_code ec;
      const auto size = std::filesystem::file_size(*folder / name, ec);
      entries.push_back({std::move(name), std::move(parsed.kind), std::move(parsed.label),
                         ec ? 0 : static_cast<std::int64_t>(size)});
    }
  }
  // Newest first; equal stamps keep the kinds' order (daily, restore, erase).
  std::ranges::stable_sort(entries, std::ranges::greater{},
                           [](const AutoBackupEntry& e) { return backup::listing_order(e.file_name); });
  return entries;
}

}  // namespace tiram
