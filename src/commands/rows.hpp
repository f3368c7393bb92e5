#pragma once
// Turning the rows of a query into records, each read by column name.
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "lib/json_writer.hpp"

namespace tiram::db {

// Every row of the query in the order returned, or the first failure.
template <class T>
Result<std::vector<T>> all_rows(Result<Cursor> cursor, T (*read)(const Row&)) {
  if (!cursor) return fail(cursor.error());
  std::vector<T> out;
  for (;;) {
    auto more = cursor->next();
    if (!more) return fail(more.error());
    if (!*more) return out;
    out.push_back(read(cursor->row()));
  }
}

// Every row of the query written as the page receives it (a JSON array), record by record as
// the rows are read: a long list is never held both as records and as text.
template <class T>
Result<JsonText> json_rows(Result<Cursor> cursor, T (*read)(const Row&)) {
  if (!cursor) return fail(cursor.error());
  JsonWriter w;
  w.begin_array();
  for (;;) {
    auto more = cursor->next();
    if (!more) return fail(more.error());
    if (!*more) break;
    write_json(w, read(cursor->row()));
  }
  w.end_array();
  return JsonText{w.take()};
}

// The first row of the query; no row fails with kNoRows.
template <class T>
Result<T> first_row(Result<Cursor> cursor, T (*read)(const Row&)) {
  if (!cursor) return fail(cursor.error());
  auto found = cursor->next();
  if (!found) return fail(found.error());
  if (!*found) return fail(std::string(kNoRows));
  return read(cursor->row());
}

}  // namespace tiram::db
