/*
 * Every finance, budget and partnership command here ignores its arguments and returns what
 * not_available answers for the command's own name. None of them touches the database state or
 * takes its lock.
 */
#include "commands/finance.hpp"

#include "commands/not_available.hpp"

namespace tiram {

Result<Null> list_rubriques(DbState&) { return not_available("list_rubriques"); }
Result<Null> add_custom_rubrique(DbState&, const std::string&) { return not_available("add_custom_rubrique"); }
Result<Null> list_finance_categories(DbState&, const OptText&) { return not_available("list_finance_categories"); }
Result<Null> add_finance_category(DbState&, const std::string&, const std::string&, const OptText&) { return not_available("add_finance_category"); }
Result<Null> delete_finance_category(DbState&, const std::string&) { return not_available("delete_finance_category"); }
// The list and summary commands take only the school year, with parameter lists that follow
// finance.hpp.
Result<Null> list_transactions(DbState&, const std::string&) { return not_available("list_transactions"); }
// add_transaction takes the school year first, where update_transaction takes the record's id; the
// other eleven values follow in the same order in both.
Result<Null> add_transaction(DbState&, const std::string&, const std::string&, const std::string&, double, const std::string&, const std::string&, const OptText&, const OptText&, OptReal, OptReal, const std::string&, const OptText&) { return not_available("add_transaction"); }
Result<Null> update_transaction(DbState&, const std::string&, const std::string&, const std::string&, double, const std::string&, const std::string&, const OptText&, const OptText&, OptReal, OptReal, const std::string&, const OptText&) { return not_available("update_transaction"); }
Result<Null> delete_transaction(DbState&, const std::string&) { return not_available("delete_transaction"); }
Result<Null> get_finance_summary(DbState&, const std::string&) { return not_available("get_finance_summary"); }
Result<Null> list_budget_lines(DbState&, const std::string&) { return not_available("list_budget_lines"); }
// set_budget_line takes the year, kind, category and planned amount, and no id.
Result<Null> set_budget_line(DbState&, const std::string&, const std::string&, const std::string&, double) { return not_available("set_budget_line"); }
Result<Null> delete_budget_line(DbState&, const std::string&) { return not_available("delete_budget_line"); }
Result<Null> get_budget_summary(DbState&, const std::string&) { return not_available("get_budget_summary"); }
// Takes only the school year that receives the carry-over line.
Result<Null> recompute_report_a_nouveau(DbState&, const std::string&) { return not_available("recompute_report_a_nouveau"); }
Result<Null> list_partnerships(DbState&, const std::string&) { return not_available("list_partnerships"); }
// add_partnership starts with the school year and update_partnership with the record's id; the
// name, the partner type and the three optional texts follow in the same order.
Result<Null> add_partnership(DbState&, const std::string&, const std::string&, const std::string&, const OptText&, const OptText&, const OptText&) { return not_available("add_partnership"); }
Result<Null> update_partnership(DbState&, const std::string&, const std::string&, const std::string&, const OptText&, const OptText&, const OptText&) { return not_available("update_partnership"); }
Result<Null> delete_partnership(DbState&, const std::string&) { return not_available("delete_partnership"); }

}  // namespace tiram
