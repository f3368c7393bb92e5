#pragma once
// The automatic-backup folder and the one way its copies are written, listed and pruned.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "commands/db.hpp"
#include "lib/app_handle.hpp"

namespace tiram::backup {

inline constexpr std::string_view kFolderName = "sauvegardes-auto";
inline constexpr std::size_t kDailyKept = 30;
inline constexpr std::size_t kSafetyKept = 5;

// The "sauvegardes-auto" folder of the data folder, created with its parents when absent.
Result<std::filesystem::path> auto_backup_dir(const AppHandle& app);

// False for a connection with no database file behind it: the in-memory placeholder that
// stands in during a restore, or a closed connection. Such a connection has nothing to copy.
bool has_database_file(db::Connection& connection);
// What a copy of such a connection fails with.
inline constexpr std::string_view kNothingToCopy = "aucune base de données ouverte à copier";

// A complete, consistent copy of the connection's database at `target`, written under the
// name "<target without extension>.sqlite3.tmp", synced, then renamed. The caller holds the
// lock of the state that owns the connection.
Result<Null> snapshot_database(db::Connection& connection, const std::filesystem::path& target);

// Names in the folder that start with the prefix and end with ".sqlite3", in the folder's
// own order; unreadable entries and names that are not UTF-8 are skipped.
std::vector<std::string> backup_names(const std::filesystem::path& folder, std::string_view prefix);

// Deletes the oldest copies of the prefix beyond `keep`. Failures are ignored.
void prune_backups(const std::filesystem::path& folder, std::string_view prefix, std::size_t keep);

}  // namespace tiram::backup
