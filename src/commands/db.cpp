/*
 * Wraps the SQLite C API. A Connection owns the handle and a cache of prepared statements keyed by
 * their SQL text. prepare hands out a Cursor that borrows the cached statement, or owns a fresh
 * copy when an outer cursor is still stepping it. Row reads the cursor's current row by name
 * through the column list built at prepare time, and the column0 functions serve the one-value
 * queries. Cursors point into the connection's cache, so each must end before its connection is
 * closed or destroyed.
 */
#include "commands/db.hpp"

namespace tiram::db {
namespace {

std::string storage_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "Integer";
    case SQLITE_FLOAT: return "Real";
    case SQLITE_TEXT: return "Text";
    case SQLITE_BLOB: return "Blob";
    default: return "Null";
  }
}

// Always describes column 0, the only column the one-value readers look at.
std::string type_error(sqlite3_stmt* stmt) {
  const char* name = sqlite3_column_name(stmt, 0);
  return "Invalid column type " + storage_name(sqlite3_column_type(stmt, 0)) + " at index: 0, name: " +
         (name ? name : "");
}

// A failed open may still allocate a handle carrying the precise message, so the text is taken
// from it before it is closed; closing a null handle does nothing.
Result<Connection> open_with(const std::string& path, int flags) {
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &handle, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string text = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    sqlite3_close(handle);
    return fail(text);
  }
  // A statement that meets another connection's lock retries for up to 5000 ms before failing as
  // busy.
  sqlite3_busy_timeout(handle, 5000);
  return Connection(handle);
}

}  // namespace

Result<Connection> Connection::open(const std::string& path) {
  return open_with(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}
Result<Connection> Connection::open_read_only(const std::string& path) {
  return open_with(path, SQLITE_OPEN_READONLY);
}
Result<Connection> Connection::open_memory() { return open_with(":memory:", SQLITE_OPEN_READWRITE); }

Connection::~Connection() { close(); }

// The source is left with a null handle and an empty cache, so its destructor releases nothing;
// the cached entries move as unique_ptrs and keep their addresses.
Connection::Connection(Connection&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), cache_(std::move(other.cache_)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    // The current handle and statements are released first, or they would leak when overwritten.
    close();
    handle_ = std::exchange(other.handle_, nullptr);
    cache_ = std::move(other.cache_);
  }
  return *this;
}

void Connection::close() {
  // Statements are finalized before the handle, so sqlite3_close_v2 can close it at once instead
  // of deferring.
  for (auto& [sql, entry] : cache_) sqlite3_finalize(entry->stmt);
  cache_.clear();
  if (handle_) sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

std::string Connection::error_text() const { return handle_ ? sqlite3_errmsg(handle_) : "database is closed"; }

Result<Null> Connection::exec(std::string_view sql) {
  if (!handle_) return fail("database is closed");
  char* message = nullptr;
  const std::string script(sql);
  // The script runs statement by statement and stops at the first error; statements before it stay
  // applied unless a transaction is open.
  if (sqlite3_exec(handle_, script.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : error_text();
    sqlite3_free(message);
    return fail(text);
  }
  return Null{};
}

Result<Cursor> Connection::prepare(std::string_view sql) {
  if (!handle_) return fail("database is closed");
  // Only the first statement of `sql` is prepared, since no tail pointer is kept. A repeated
  // column name maps to its first position: in "SELECT a.id, b.id" both entries read index 0. Text
  // with no statement, such as only a comment, yields a null stmt and fails.
  const auto make = [&](unsigned flags) -> Result<std::unique_ptr<CachedStatement>> {
    auto entry = std::make_unique<CachedStatement>();
    if (sqlite3_prepare_v3(handle_, sql.data(), static_cast<int>(sql.size()), flags, &entry->stmt, nullptr) !=
        SQLITE_OK)
      return fail(error_text());
    if (entry->stmt == nullptr) return fail("empty statement");
    const int count = sqlite3_column_count(entry->stmt);
    for (int i = 0; i < count; ++i) {
      std::string name = sqlite3_column_name(entry->stmt, i);
      int first = i;
      for (const Column& earlier : entry->columns)
        if (earlier.name == name) {
          first = earlier.index;
          break;
        }
      entry->columns.push_back({std::move(name), first});
    }
    return entry;
  };
  // The transparent std::less<> lets the string_view be looked up without building a std::string.
  auto it = cache_.find(sql);
  if (it == cache_.end()) {
    auto entry = make(SQLITE_PREPARE_PERSISTENT);
    if (!entry) return fail(entry.error());
    it = cache_.emplace(std::string(sql), std::move(*entry)).first;
  } else if (it->second->in_use) {
    auto entry = make(0);
    if (!entry) return fail(entry.error());
    return Cursor(handle_, nullptr, std::move(*entry));
  }
  // Cleared again by the Cursor destructor.
  it->second->in_use = true;
  return Cursor(handle_, it->second.get(), nullptr);
}

std::string Connection::bind_one(sqlite3_stmt* stmt, int index, std::nullopt_t) {
  return sqlite3_bind_null(stmt, index) == SQLITE_OK ? "" : error_text();
}
std::string Connection::bind_one(sqlite3_stmt* stmt, int index, std::string_view value) {
  // A default-made empty view has no data pointer, which SQLite would bind as NULL.
  const char* data = value.data() ? value.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the text, so the bound view may end right after binding.
  return sqlite3_bind_text64(stmt, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK
             ? ""
             : error_text();
}
std::string Connection::bind_one(sqlite3_stmt* stmt, int index, double value) {
  return sqlite3_bind_double(stmt, index, value) == SQLITE_OK ? "" : error_text();
}
std::string Connection::bind_one(sqlite3_stmt* stmt, int index, std::int64_t value) {
  return sqlite3_bind_int64(stmt, index, value) == SQLITE_OK ? "" : error_text();
}

// A cached statement is reset and unbound so its next user starts at the first row with no
// leftover parameters; a moved-from cursor has neither pointer and does nothing.
Cursor::~Cursor() {
  if (own_) {
    sqlite3_finalize(own_->stmt);
  } else if (cached_) {
    sqlite3_reset(cached_->stmt);
    sqlite3_clear_bindings(cached_->stmt);
    cached_->in_use = false;
  }
}

Result<bool> Cursor::next() {
  const int rc = sqlite3_step(raw());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return fail(sqlite3_errmsg(db_));
}

// With columns (id, name, amount) read in that order, each name matches at next_ without a scan. A
// name read out of order scans from the start and moves next_ past it. A name missing from the
// query returns -1.
int Row::index(std::string_view column) const {
  const std::vector<Column>& columns = *columns_;
  if (next_ < columns.size() && columns[next_].name == column) return columns[next_++].index;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].name == column) {
      next_ = i + 1;
      return columns[i].index;
    }
  }
  return -1;
}

// A column missing from the query (-1) counts as NULL, so the opt_ readers return nullopt for it.
bool Row::null_at(int i) const { return i < 0 || sqlite3_column_type(stmt_, i) == SQLITE_NULL; }

std::string Row::text_at(int i) const {
  if (i < 0) return {};
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  // The byte count is taken after the text conversion so the two agree; a NULL value gives an
  // empty string.
  return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
}

bool Row::is_null(std::string_view column) const { return null_at(index(column)); }

std::string Row::text(std::string_view column) const { return text_at(index(column)); }

std::optional<std::string> Row::opt_text(std::string_view column) const {
  const int i = index(column);
  if (null_at(i)) return std::nullopt;
  return text_at(i);
}

double Row::real(std::string_view column) const {
  const int i = index(column);
  // A missing column reads as 0, like a NULL value.
  return i < 0 ? 0.0 : sqlite3_column_double(stmt_, i);
}

std::optional<double> Row::opt_real(std::string_view column) const {
  const int i = index(column);
  if (null_at(i)) return std::nullopt;
  return sqlite3_column_double(stmt_, i);
}

std::int64_t Row::integer(std::string_view column) const {
  const int i = index(column);
  return i < 0 ? 0 : sqlite3_column_int64(stmt_, i);
}

std::optional<std::int64_t> Row::opt_integer(std::string_view column) const {
  const int i = index(column);
  if (null_at(i)) return std::nullopt;
  return sqlite3_column_int64(stmt_, i);
}

Result<std::string> column0_text(Cursor& cursor) {
  auto row = cursor.next();
  if (!row) return fail(row.error());
  if (!*row) return fail(std::string(kNoRows));
  sqlite3_stmt* stmt = cursor.raw();
  // Stricter than Row::text: an integer or NULL value fails instead of being converted.
  if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return fail(type_error(stmt));
  return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
}

Result<double> column0_real(Cursor& cursor) {
  auto row = cursor.next();
  if (!row) return fail(row.error());
  if (!*row) return fail(std::string(kNoRows));
  sqlite3_stmt* stmt = cursor.raw();
  const int type = sqlite3_column_type(stmt, 0);
  // Integer storage is accepted and widened, but column0_integer refuses a float.
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return fail(type_error(stmt));
  return sqlite3_column_double(stmt, 0);
}

Result<std::int64_t> column0_integer(Cursor& cursor) {
  auto row = cursor.next();
  if (!row) return fail(row.error());
  if (!*row) return fail(std::string(kNoRows));
  sqlite3_stmt* stmt = cursor.raw();
  if (sqlite3_column_type(stmt, 0) != SQLITE_INTEGER) return fail(type_error(stmt));
  return static_cast<std::int64_t>(sqlite3_column_int64(stmt, 0));
}

}  // namespace tiram::db
