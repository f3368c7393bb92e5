#pragma once
// The key/value settings, read and written on a connection already held under DbState's lock.
#include <optional>
#include <string>
#include <string_view>

#include "commands/db.hpp"
#include "commands/store_records.hpp"

namespace tiram {

// The stored value, or "" when the key has no row.
Result<std::string> get_setting(db::Connection& connection, std::string_view key);

// The workbook protection password; absent when unset or "".
Result<std::optional<std::string>> get_excel_password(db::Connection& connection);

// Stores the text exactly as given, "" included.
Result<Null> put_setting(db::Connection& connection, std::string_view key, std::string_view value);

// The whole record, read key by key; the first failing read ends it.
Result<Settings> read_settings(db::Connection& connection);

}  // namespace tiram
