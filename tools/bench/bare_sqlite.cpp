#include "bare_sqlite.hpp"

#include <cstdlib>
#include <iostream>

namespace tiram::bench {

void die(std::string_view what, sqlite3* db) {
  // SQLite's own message is added only when a handle exists. The process exits with status 1.
  std::cerr << "tiram-bench: " << what << ": " << (db ? sqlite3_errmsg(db) : "") << "\n";
  std::exit(1);
}

BareDb::BareDb(const std::string& path) {
  // sqlite3_open_v2 usually returns a handle even when it fails, which lets die print the reason.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
                                              SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    die("open " + path, db_);
  sqlite3_busy_timeout(db_, 5000);
  // Foreign keys are enforced, synchronous is set to EXTRA, and journal_mode is set to DELETE.
  exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = EXTRA; PRAGMA journal_mode = DELETE");
}

BareDb::~BareDb() { sqlite3_close_v2(db_); }

void BareDb::exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) die(sql, db_);
}

BareStatement::BareStatement(const BareDb& db, std::string_view sql) : db_(db.handle()) {
  // The length is passed explicitly, so the view need not be NUL-terminated.
  // SQLITE_PREPARE_PERSISTENT marks the statement as one that will be reused.
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                         nullptr) != SQLITE_OK)
    die(sql, db_);
}

BareStatement::~BareStatement() { sqlite3_finalize(stmt_); }

BareStatement& BareStatement::text(int index, std::string_view value) {
  // SQLITE_STATIC means SQLite keeps the pointer without copying, so the text must outlive every
  // step that uses this binding.
  if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
    die("bind", db_);
  return *this;
}
BareStatement& BareStatement::real(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) die("bind", db_);
  return *this;
}
BareStatement& BareStatement::integer(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) die("bind", db_);
  return *this;
}
BareStatement& BareStatement::null(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) die("bind", db_);
  return *this;
}

// Returns true for each row and false once the statement is done. Any other result code ends the
// process.
bool BareStatement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) die(sqlite3_sql(stmt_), db_);
  return false;
}

// Bindings stay in place after sqlite3_reset, so only changed parameters need to be bound again.
void BareStatement::reset() { sqlite3_reset(stmt_); }

// Sums the row: for a text, its byte length plus its first byte; for an integer, its value; for a
// real, its value truncated. NULLs and blobs add nothing. For example, the row (3, 2.7, NULL)
// gives 5.
std::size_t BareStatement::read_row() const {
  std::size_t figure = 0;
  const int count = sqlite3_column_count(stmt_);
  for (int i = 0; i < count; ++i) {
    switch (sqlite3_column_type(stmt_, i)) {
      case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(stmt_, i);
        figure += static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)) + text[0];
        break;
      }
      case SQLITE_INTEGER: figure += static_cast<std::size_t>(sqlite3_column_int64(stmt_, i)); break;
      case SQLITE_FLOAT: figure += static_cast<std::size_t>(sqlite3_column_double(stmt_, i)); break;
      default: break;
    }
  }
  return figure;
}

}  // namespace tiram::bench
