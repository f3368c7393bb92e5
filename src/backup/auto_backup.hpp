#pragma once
// The daily automatic copy: one pass at start, then one an hour, for the life of the process.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "commands/db.hpp"
#include "lib/app_handle.hpp"

namespace tiram::backup {

// Writes "quotidienne-<today>.sqlite3" when nothing of that name exists, then keeps the 30
// newest daily copies. Returns the new copy's path, or nothing when today's copy existed.
// The caller holds the lock of the state that owns the connection.
Result<std::optional<std::filesystem::path>> daily_backup(db::Connection& connection,
                                                          const std::filesystem::path& folder, std::string_view today);

// One pass of the thread: a failure becomes one line on `errors`, never an exception.
// While a restore has its placeholder installed the pass copies nothing.
void auto_backup_pass(const AppHandle& app, DbState& state, std::ostream& errors);

}  // namespace tiram::backup

namespace tiram {

// Body of the automatic-backup thread: a pass at once, then one an hour after the last.
[[noreturn]] void auto_backup_loop(AppHandle app, DbState& state);

}  // namespace tiram
