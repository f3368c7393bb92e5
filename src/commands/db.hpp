#pragma once
// The one SQLite connection, its prepared-statement cache, row reading by column name,
// one-value queries and transactions. Errors are the engine's own message texts.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lib/result.hpp"

namespace tiram::db {

// The text a one-value query fails with when its statement yields no row.
inline constexpr std::string_view kNoRows = "Query returned no rows";

class Connection;

// A result column: its name, and the position read under that name (the first column of the
// name, when a query repeats it).
struct Column {
  std::string name;
  int index;
};

// One current row of a cursor, read by column name.
class Row {
 public:
  explicit Row(sqlite3_stmt* stmt, const std::vector<Column>* columns) : stmt_(stmt), columns_(columns) {}
  std::string text(std::string_view column) const;
  std::optional<std::string> opt_text(std::string_view column) const;
  double real(std::string_view column) const;
  std::optional<double> opt_real(std::string_view column) const;
  std::int64_t integer(std::string_view column) const;
  std::optional<std::int64_t> opt_integer(std::string_view column) const;
  bool is_null(std::string_view column) const;

 private:
  int index(std::string_view column) const;
  std::string text_at(int i) const;
  bool null_at(int i) const;
  sqlite3_stmt* stmt_;
  const std::vector<Column>* columns_;
  // Records read their columns in the query's order: the column after the last one found is
  // tried first.
  mutable std::size_t next_ = 0;
};

struct CachedStatement {
  sqlite3_stmt* stmt = nullptr;
  std::vector<Column> columns;  // in the result's order
  bool in_use = false;
};

// A statement taken from the cache, bound and ready to step; reset when it goes away.
// A statement already in use by an outer cursor is prepared afresh and finalized after.
class Cursor {
 public:
  Cursor(sqlite3* db, CachedStatement* cached, std::unique_ptr<CachedStatement> own)
      : db_(db), cached_(cached), own_(std::move(own)) {}
  Cursor(Cursor&& other) noexcept
      : db_(other.db_), cached_(std::exchange(other.cached_, nullptr)), own_(std::move(other.own_)) {}
  Cursor& operator=(Cursor&&) = delete;
  ~Cursor();

  // true with a row, false at the end, or the engine's error.
  Result<bool> next();
  Row row() const { return Row(entry()->stmt, &entry()->columns); }
  sqlite3_stmt* raw() const { return entry()->stmt; }

 private:
  CachedStatement* entry() const { return own_ ? own_.get() : cached_; }
  sqlite3* db_;
  CachedStatement* cached_;
  std::unique_ptr<CachedStatement> own_;
};

// Values that can be bound to ?1, ?2 ...
using Text = std::string_view;

class Connection {
 public:
  Connection() = default;
  explicit Connection(sqlite3* adopted) : handle_(adopted) {}
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Read-write, created when missing, URI names accepted, no engine mutex, 5 s busy timeout.
  static Result<Connection> open(const std::string& path);
  // Opens an existing file without writing to it.
  static Result<Connection> open_read_only(const std::string& path);
  static Result<Connection> open_memory();

  bool is_open() const { return handle_ != nullptr; }
  sqlite3* handle() const { return handle_; }
  std::string error_text() const;

  // Runs a script of one or more statements without parameters.
  Result<Null> exec(std::string_view sql);

  // Prepares (once, then from the cache) and binds the parameters in order to ?1, ?2 ...
  template <class... P>
  Result<Cursor> query(std::string_view sql, const P&... params) {
    auto cursor = prepare(sql);
    if (!cursor) return fail(cursor.error());
    int index = 0;
    std::string err;
    ((err.empty() ? (void)(err = bind_one(cursor->raw(), ++index, params)) : (void)0), ...);
    if (!err.empty()) return fail(err);
    return cursor;
  }

  // Runs one statement to its end and returns the number of rows it changed.
  template <class... P>
  Result<std::int64_t> run(std::string_view sql, const P&... params) {
    auto cursor = query(sql, params...);
    if (!cursor) return fail(cursor.error());
    for (;;) {
      auto more = cursor->next();
      if (!more) return fail(more.error());
      if (!*more) break;
    }
    return static_cast<std::int64_t>(sqlite3_changes64(handle_));
  }

  bool in_transaction() const { return handle_ != nullptr && sqlite3_get_autocommit(handle_) == 0; }

 private:
  Result<Cursor> prepare(std::string_view sql);
  void close();

  std::string bind_one(sqlite3_stmt* stmt, int index, std::nullopt_t);
  std::string bind_one(sqlite3_stmt* stmt, int index, std::string_view value);
  std::string bind_one(sqlite3_stmt* stmt, int index, const std::string& value) {
    return bind_one(stmt, index, std::string_view(value));
  }
  std::string bind_one(sqlite3_stmt* stmt, int index, const char* value) {
    return bind_one(stmt, index, std::string_view(value));
  }
  std::string bind_one(sqlite3_stmt* stmt, int index, double value);
  std::string bind_one(sqlite3_stmt* stmt, int index, std::int64_t value);
  std::string bind_one(sqlite3_stmt* stmt, int index, int value) {
    return bind_one(stmt, index, static_cast<std::int64_t>(value));
  }
  template <class T>
  std::string bind_one(sqlite3_stmt* stmt, int index, const std::optional<T>& value) {
    if (!value) return bind_one(stmt, index, std::nullopt);
    return bind_one(stmt, index, *value);
  }

  sqlite3* handle_ = nullptr;
  std::map<std::string, std::unique_ptr<CachedStatement>, std::less<>> cache_;
};

// One-value queries: column 0 of the first row. No row fails with kNoRows; another
// storage type (NULL included) fails with a type error.
template <class... P>
Result<std::string> query_one_text(Connection& c, std::string_view sql, const P&... params);
template <class... P>
Result<double> query_one_real(Connection& c, std::string_view sql, const P&... params);
template <class... P>
Result<std::int64_t> query_one_integer(Connection& c, std::string_view sql, const P&... params);

Result<std::string> column0_text(Cursor& cursor);
Result<double> column0_real(Cursor& cursor);
Result<std::int64_t> column0_integer(Cursor& cursor);

template <class... P>
Result<std::string> query_one_text(Connection& c, std::string_view sql, const P&... params) {
  auto cursor = c.query(sql, params...);
  if (!cursor) return fail(cursor.error());
  return column0_text(*cursor);
}
template <class... P>
Result<double> query_one_real(Connection& c, std::string_view sql, const P&... params) {
  auto cursor = c.query(sql, params...);
  if (!cursor) return fail(cursor.error());
  return column0_real(*cursor);
}
template <class... P>
Result<std::int64_t> query_one_integer(Connection& c, std::string_view sql, const P&... params) {
  auto cursor = c.query(sql, params...);
  if (!cursor) return fail(cursor.error());
  return column0_integer(*cursor);
}

// Runs `body` in one transaction (a savepoint when one is already open): committed when it
// returns a value, rolled back entirely when it returns an error, so a command that writes
// several statements never leaves half of them behind.
template <class F>
auto transaction(Connection& c, F&& body) -> decltype(body()) {
  const bool nested = c.in_transaction();
  if (auto begun = c.exec(nested ? "SAVEPOINT tiram_step" : "BEGIN IMMEDIATE"); !begun) return fail(begun.error());
  auto result = body();
  if (result) {
    if (auto done = c.exec(nested ? "RELEASE tiram_step" : "COMMIT"); !done) {
      (void)c.exec(nested ? "ROLLBACK TO tiram_step; RELEASE tiram_step" : "ROLLBACK");
      return fail(done.error());
    }
  } else {
    (void)c.exec(nested ? "ROLLBACK TO tiram_step; RELEASE tiram_step" : "ROLLBACK");
  }
  return result;
}

}  // namespace tiram::db

namespace tiram {

// The shared database state: one lock around the one connection. Registered at set-up,
// handed to every database command, locked by the automatic-backup thread too.
class DbState {
 public:
  explicit DbState(db::Connection connection) : connection_(std::move(connection)) {}

  class Guard {
   public:
    explicit Guard(DbState& s) : lock_(s.mutex_), state_(&s) {}
    db::Connection& operator*() const { return state_->connection_; }
    db::Connection* operator->() const { return &state_->connection_; }

   private:
    std::unique_lock<std::mutex> lock_;
    DbState* state_;
  };

  // Waits as long as another holder keeps the lock.
  Guard lock() { return Guard(*this); }

 private:
  std::mutex mutex_;
  db::Connection connection_;
};

}  // namespace tiram
