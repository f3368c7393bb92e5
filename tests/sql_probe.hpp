#pragma once
// Reading and shaping test databases directly: the shared state's connection, or a file
// opened read-only on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "commands/db.hpp"

namespace tiram::test {

inline void exec_sql(db::Connection& c, const std::string& sql) {
  auto done = c.exec(sql);
  ASSERT_TRUE(done.has_value()) << sql << ": " << done.error();
}

inline void exec_sql(DbState& state, const std::string& sql) {
  auto db = state.lock();
  exec_sql(*db, sql);
}

// Column 0 of the first row as text ("<error: ...>" when the query fails, "<no row>" without one).
inline std::string value_of(db::Connection& c, const std::string& sql) {
  auto cursor = c.query(sql);
  if (!cursor) return "<error: " + cursor.error() + ">";
  auto row = cursor->next();
  if (!row) return "<error: " + row.error() + ">";
  if (!*row) return "<no row>";
  const unsigned char* text = sqlite3_column_text(cursor->raw(), 0);
  return text ? reinterpret_cast<const char*>(text) : "<null>";
}

inline std::string value_of(DbState& state, const std::string& sql) {
  auto db = state.lock();
  return value_of(*db, sql);
}

inline std::string value_in_file(const std::filesystem::path& file, const std::string& sql) {
  auto c = db::Connection::open_read_only(file.string());
  if (!c) return "<error: " + c.error() + ">";
  return value_of(*c, sql);
}

}  // namespace tiram::test
