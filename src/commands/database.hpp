#pragma once
// The database file in the application data folder, opened and brought up to date.
#include <filesystem>

#include "commands/db.hpp"
#include "lib/app_handle.hpp"

namespace tiram {

// The full path of "tiram.sqlite3", creating the data folder on the way.
Result<std::filesystem::path> database_path(const AppHandle& app);

// An open, up-to-date connection (schema, migrations, default categories), at start-up: the
// copy a restore interrupted before its end left staged beside the file is removed first.
Result<db::Connection> open_database(const AppHandle& app);

// The same sequence on a given file (a restore reopens the replaced file through it).
Result<db::Connection> open_database_file(const std::filesystem::path& path);

}  // namespace tiram
