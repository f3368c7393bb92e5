#pragma once
// The lower bound of each measure: the same work straight on the SQLite C API, on the same
// file, with the connection settings and durability the core uses. Any failure ends the program.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tiram::bench {

class BareDb {
 public:
  // Opened as the core opens its file: read-write, no engine mutex, 5 s busy timeout,
  // foreign keys on, every commit synced (EXTRA) through a rollback journal deleted at commit.
  explicit BareDb(const std::string& path);
  ~BareDb();
  BareDb(const BareDb&) = delete;
  BareDb& operator=(const BareDb&) = delete;

  sqlite3* handle() const { return db_; }
  void exec(const char* sql);

 private:
  sqlite3* db_ = nullptr;
};

// One prepared statement, kept and reused; bound values are not copied.
class BareStatement {
 public:
  BareStatement(const BareDb& db, std::string_view sql);
  ~BareStatement();
  BareStatement(const BareStatement&) = delete;
  BareStatement& operator=(const BareStatement&) = delete;

  BareStatement& text(int index, std::string_view value);
  BareStatement& real(int index, double value);
  BareStatement& integer(int index, std::int64_t value);
  BareStatement& null(int index);

  // true with a row, false at the end.
  bool step();
  void reset();
  sqlite3_stmt* get() const { return stmt_; }

  // Reads every column of the current row as its storage type; returns a figure that depends
  // on all of them, so that nothing read can be optimised away.
  std::size_t read_row() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

[[noreturn]] void die(std::string_view what, sqlite3* db);

}  // namespace tiram::bench
