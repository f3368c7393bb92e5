/*
 * Reads and writes the key/value rows of settings and assembles them into one Settings record.
 * Every key is optional in storage: a missing row reads as "", and the label and password fields
 * turn "" into absent, so storing "" through a setter clears them. Each public setter writes its
 * key under one hold of the lock and returns the record read back under another.
 */
#include "commands/settings.hpp"

#include "commands/store.hpp"

namespace tiram {
namespace {

std::optional<std::string> unless_empty(std::string value) {
  if (value.empty()) return std::nullopt;
  return value;
}

// A setter stores its one key, then reads the whole record back under a second hold.
Result<Settings> set_and_read_back(DbState& state, std::string_view key, const std::string& value) {
  {
    auto db = state.lock();
    if (auto done = put_setting(*db, key, value); !done) return fail(done.error());
  }
  return get_settings(state);
}

}  // namespace

Result<std::string> get_setting(db::Connection& connection, std::string_view key) {
  auto value = db::query_one_text(connection, "SELECT value FROM settings WHERE key = ?1", key);
  // Only kNoRows becomes ""; any other error is returned as it is.
  if (!value && value.error() == db::kNoRows) return std::string();
  return value;
}

Result<std::optional<std::string>> get_excel_password(db::Connection& connection) {
  auto value = get_setting(connection, "excel_password");
  if (!value) return fail(value.error());
  return unless_empty(std::move(*value));
}

// An upsert on the key's primary key: the first write inserts the row, and later writes replace
// its value.
Result<Null> put_setting(db::Connection& connection, std::string_view key, std::string_view value) {
  auto done = connection.run(
      "INSERT INTO settings(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", key,
      value);
  if (!done) return fail(done.error());
  return Null{};
}

Result<Settings> read_settings(db::Connection& connection) {
  Settings s;
  // The name and the current year keep "" as a value; the two labels below become absent when
  // empty.
  for (auto [key, target] : {std::pair{"establishment_name", &s.establishment_name},
                             std::pair{"current_school_year", &s.current_school_year}}) {
    auto value = get_setting(connection, key);
    if (!value) return fail(value.error());
    *target = std::move(*value);
  }
  for (auto [key, target] : {std::pair{"ia_label", &s.ia_label}, std::pair{"ief_label", &s.ief_label}}) {
    auto value = get_setting(connection, key);
    if (!value) return fail(value.error());
    *target = unless_empty(std::move(*value));
  }
  // The password goes through get_excel_password, so its empty-to-absent rule is the same here as
  // for direct callers.
  auto password = get_excel_password(connection);
  if (!password) return fail(password.error());
  s.excel_password = std::move(*password);
  return s;
}

Result<Settings> get_settings(DbState& state) {
  auto db = state.lock();
  return read_settings(*db);
}

Result<Settings> set_establishment_name(DbState& state, const std::string& name) {
  return set_and_read_back(state, "establishment_name", name);
}
Result<Settings> set_ia_label(DbState& state, const std::string& name) {
  return set_and_read_back(state, "ia_label", name);
}
Result<Settings> set_ief_label(DbState& state, const std::string& name) {
  return set_and_read_back(state, "ief_label", name);
}
Result<Settings> set_excel_password(DbState& state, const std::string& password) {
  return set_and_read_back(state, "excel_password", password);
}

}  // namespace tiram
