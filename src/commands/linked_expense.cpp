/*
 * Builds and deletes the expense row that a record can be tied to, and chooses the post that
 * expense is filed under. The insert binds the LinkedExpense fields, in declaration order, to ?1
 * to ?9 and writes the kind, the method and the two NULL columns as literal SQL. The post is
 * trimmed from both ends, one white-space character at a time.
 */
#include "commands/linked_expense.hpp"

#include <array>

namespace tiram {
namespace {

// Unicode White_Space characters beyond ASCII, in UTF-8.
constexpr std::array<std::string_view, 19> kWideSpaces = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// Length of the white-space character at the start (front) or end (!front) of text, or 0.
std::size_t space_at(std::string_view text, bool front) {
  if (text.empty()) return 0;
  const char edge = front ? text.front() : text.back();
  // Space and the one-byte controls from tab to carriage return (tab, line feed, vertical tab,
  // form feed, carriage return) are found here before the multi-byte list is searched.
  if (edge == ' ' || (edge >= '\t' && edge <= '\r')) return 1;
  const auto matches = [&](std::string_view space) {
    return front ? text.starts_with(space) : text.ends_with(space);
  };
  for (std::string_view space : kWideSpaces)
    if (matches(space)) return space.size();
  return 0;
}

// Front first, then back. Text that is only white space ends up empty, so a choice of a no-break
// space and a plain space counts as blank.
std::string_view trim_white_space(std::string_view text) {
  while (std::size_t n = space_at(text, true)) text.remove_prefix(n);
  while (std::size_t n = space_at(text, false)) text.remove_suffix(n);
  return text;
}

}  // namespace

Result<Null> record_linked_expense(db::Connection& c, const LinkedExpense& e) {
  auto done = c.run(
      "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, note, "
      "receipt_number, quantity, unit_price, account, funded_by_category) "
      "VALUES (?1, ?2, 'depense', ?3, ?4, ?5, 'especes', ?6, NULL, ?7, ?8, ?9, NULL)",
      e.id, e.school_year, e.category, e.amount, e.date, e.note, e.quantity, e.unit_price, e.account);
  if (!done) return fail(done.error());
  return Null{};
}

Result<Null> remove_linked_expense(db::Connection& c, const std::optional<std::string>& expense_id) {
  // No id means no expense was tied to the record, so nothing is deleted and the call succeeds.
  if (!expense_id) return Null{};
  auto done = c.run("DELETE FROM transactions WHERE id = ?1", *expense_id);
  if (!done) return fail(done.error());
  return Null{};
}

std::string expense_post(std::string_view item_name, const std::optional<std::string>& chosen) {
  if (chosen) {
    const std::string_view post = trim_white_space(*chosen);
    // A choice of "  Craie " gives "Craie". A blank or absent choice falls through to the item
    // name, unchanged.
    if (!post.empty()) return std::string(post);
  }
  return std::string(item_name);
}

}  // namespace tiram
