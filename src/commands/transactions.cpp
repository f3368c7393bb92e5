// The journal of a school year: income and expense operations on the cash box or the bank.
#include <array>
#include <cmath>

#include "commands/dates.hpp"
#include "commands/finance.hpp"
#include "commands/ids.hpp"
#include "commands/number_limits.hpp"
#include "commands/rows.hpp"

namespace tiram {
namespace {

// Shared by add and update to read back the row just written, so the answer is the stored row as
// transaction_from maps it.
constexpr std::string_view kById = "SELECT * FROM transactions WHERE id = ?1";

// Checks in order: amount strictly positive, then each figure against check_in_range (an absent
// quantity or unit price goes to its optional form), then the date; the first failure's text is
// returned. An amount of 0 stops at the first test, before the range check.
Result<Null> check_figures_and_date(double amount, const OptReal& quantity, const OptReal& unit_price,
                                    const std::string& transaction_date) {
  if (amount <= 0) return fail("Le montant doit être supérieur à zéro.");
  if (auto checked = check_in_range(amount, "Le montant"); !checked) return checked;
  if (auto checked = check_in_range(quantity, "La quantité"); !checked) return checked;
  if (auto checked = check_in_range(unit_price, "Le prix unitaire"); !checked) return checked;
  return validate_date(transaction_date, "La date");
}

// The modules that write their own expenses keep the expense's id in their rows; such an
// expense's figures are corrected from that module only.
struct ExpenseSource {
  // Counts the rows that keep the expense's id in transaction_id; ?1 is bound to the stored
  // transaction's id.
  std::string_view count_sql;
  // The module's name as it appears in the refusal message.
  std::string_view module;
};
// Checked in this order; the first table with at least one linked row decides, so its module is
// the one named in the message.
constexpr std::array<ExpenseSource, 3> kExpenseSources = {{
    {"SELECT COUNT(*) FROM stock_movements WHERE transaction_id = ?1", "Stocks"},
    {"SELECT COUNT(*) FROM equipment_movements WHERE transaction_id = ?1", "Matériel (mouvements)"},
    {"SELECT COUNT(*) FROM equipment_maintenance WHERE transaction_id = ?1", "Matériel (maintenance)"},
}};

// A tolerance of one millionth, so a figure that comes back from the page as 12.300000000000001
// against a stored 12.3 still counts as kept.
bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }
// Two optionals match when both are present and near, or both absent; one present and one absent
// never match.
bool near(const OptReal& a, const OptReal& b) { return a && b ? near(*a, *b) : !a && !b; }

// The edit keeps what a linked expense's module owns: its kind, amount, quantity and unit price.
bool keeps_figures(const Transaction& stored, const std::string& kind, double amount, const OptReal& quantity,
                   const OptReal& unit_price) {
  // The kind is compared as exact text, the three figures with near.
  return kind == stored.kind && near(amount, stored.amount) && near(quantity, stored.quantity) &&
         near(unit_price, stored.unit_price);
}

// Returns Null when no source table links the id, or when the first linked table is found and the
// figures are kept; a failing count query stops the check with its error. Date, category, account,
// method and note are never compared, so they may change on any expense.
Result<Null> check_linked_expense(db::Connection& c, const Transaction& stored, const std::string& kind, double amount,
                                  const OptReal& quantity, const OptReal& unit_price) {
  for (const auto& source : kExpenseSources) {
    auto links = db::query_one_integer(c, source.count_sql, stored.id);
    if (!links) return fail(links.error());
    // No row of this table keeps the id: try the next source.
    if (*links == 0) continue;
    if (keeps_figures(stored, kind, amount, quantity, unit_price)) return Null{};
    return fail("Cette dépense a été créée depuis le module " + std::string(source.module) +
                " : son montant se corrige depuis ce module. Vous pouvez ici modifier la date, la catégorie, le "
                "compte, le mode de paiement et la note.");
  }
  return Null{};
}

}  // namespace

// Newest date first; rows sharing a date come in whatever order the database returns them. A year
// with no operations yields no rows.
Result<JsonText> list_transactions(DbState& state, const std::string& school_year) {
  auto db = state.lock();
  return db::json_rows(
      db->query("SELECT * FROM transactions WHERE school_year = ?1 ORDER BY transaction_date DESC", school_year),
      transaction_from);
}

Result<Transaction> add_transaction(DbState& state, const std::string& school_year, const std::string& kind,
                                    const std::string& category, double amount, const std::string& transaction_date,
                                    const std::string& method, const OptText& note, const OptText& receipt_number,
                                    OptReal quantity, OptReal unit_price, const std::string& account,
                                    const OptText& funded_by_category) {
  // Validated before the lock is taken, so refused input never waits on the database.
  if (auto checked = check_figures_and_date(amount, quantity, unit_price, transaction_date); !checked)
    return fail(checked.error());
  auto db = state.lock();
  // The insert and its read-back run as one db::transaction call; the first failure is what the
  // caller receives.
  return db::transaction(*db, [&]() -> Result<Transaction> {
    // A fresh id from new_id on each call; the page never supplies it.
    const std::string id = new_id();
    if (auto done = db->run(
            "INSERT INTO transactions (id, school_year, kind, category, amount, transaction_date, method, note, "
            "receipt_number, quantity, unit_price, account, funded_by_category) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
            id, school_year, kind, category, amount, transaction_date, method, note, receipt_number, quantity,
            unit_price, account, funded_by_category);
        !done)
      return fail(done.error());
    return db::first_row(db->query(kById, id), transaction_from);
  });
}

Result<Transaction> update_transaction(DbState& state, const std::string& id, const std::string& kind,
                                       const std::string& category, double amount, const std::string& transaction_date,
                                       const std::string& method, const OptText& note, const OptText& receipt_number,
                                       OptReal quantity, OptReal unit_price, const std::string& account,
                                       const OptText& funded_by_category) {
  // Held from before the checks, so no movement or maintenance command slips in between.
  auto db = state.lock();
  if (auto checked = check_figures_and_date(amount, quantity, unit_price, transaction_date); !checked)
    return fail(checked.error());
  return db::transaction(*db, [&]() -> Result<Transaction> {
    // The stored row is read first because the link check compares the new figures against it.
    auto stored = db::first_row(db->query(kById, id), transaction_from);
    if (!stored) {
      // A missing row gets its own message; any other read error passes through unchanged.
      if (stored.error() == db::kNoRows) return fail("Opération introuvable : elle a peut-être déjà été supprimée.");
      return fail(stored.error());
    }
    // Runs before the UPDATE, so a refused edit writes nothing.
    if (auto allowed = check_linked_expense(*db, *stored, kind, amount, quantity, unit_price); !allowed)
      return fail(allowed.error());
    // The school year is fixed at creation, even when the new date lies in another year.
    if (auto done = db->run(
            "UPDATE transactions SET kind = ?2, category = ?3, amount = ?4, transaction_date = ?5, method = ?6, "
            "note = ?7, receipt_number = ?8, quantity = ?9, unit_price = ?10, account = ?11, "
            "funded_by_category = ?12 WHERE id = ?1",
            id, kind, category, amount, transaction_date, method, note, receipt_number, quantity, unit_price, account,
            funded_by_category);
        !done)
      return fail(done.error());
    // Answers with the row as it now stands.
    return db::first_row(db->query(kById, id), transaction_from);
  });
}

// The answer does not tell whether any row matched the id.
Result<Null> delete_transaction(DbState& state, const std::string& id) {
  auto db = state.lock();
  // No link check: a movement may keep the id of an expense deleted here.
  if (auto done = db->run("DELETE FROM transactions WHERE id = ?1", id); !done) return fail(done.error());
  return Null{};
}

}  // namespace tiram
