#pragma once
// The expense operation that a priced equipment entry, a costed maintenance operation or a
// priced stock purchase writes into the operations table, and its removal when the
// movement or operation goes. Both run inside the caller's transaction.
#include <optional>
#include <string>
#include <string_view>

#include "commands/db.hpp"
#include "lib/result.hpp"

namespace tiram {

struct LinkedExpense {
  std::string_view id;
  std::string_view school_year;
  std::string_view category;
  double amount = 0;
  std::string_view date;
  std::string_view note;
  std::optional<double> quantity;
  std::optional<double> unit_price;
  std::string_view account;
};

// Kind "depense", method "especes", no receipt number and no funding income.
Result<Null> record_linked_expense(db::Connection& c, const LinkedExpense& expense);

// Deletes the expense when there is one; an expense already deleted on the finance side
// is simply not found.
Result<Null> remove_linked_expense(db::Connection& c, const std::optional<std::string>& expense_id);

// The expense post of a new expense: the post the page chose, trimmed of white space,
// or the item's name when none was chosen or the choice is blank.
std::string expense_post(std::string_view item_name, const std::optional<std::string>& chosen);

}  // namespace tiram
