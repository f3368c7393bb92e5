#pragma once
// Finance commands: categories and rubriques, operations, summary and carry-over,
// budget lines, partnerships.
#include <optional>
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "commands/finance_records.hpp"
#include "lib/result.hpp"

namespace tiram {

using OptText = std::optional<std::string>;
using OptReal = std::optional<double>;

// Categories and rubriques (finance_categories.cpp)
Result<std::vector<Rubrique>> list_rubriques(DbState& state);
Result<Rubrique> add_custom_rubrique(DbState& state, const std::string& title);
Result<std::vector<FinanceCategory>> list_finance_categories(DbState& state, const OptText& kind);
Result<FinanceCategory> add_finance_category(DbState& state, const std::string& kind, const std::string& label,
                                             const OptText& rubrique);
Result<Null> delete_finance_category(DbState& state, const std::string& id);

// Income and expense operations (transactions.cpp). A year's list is written straight as the
// page's JSON: a large establishment records some 20,000 operations a year.
Result<JsonText> list_transactions(DbState& state, const std::string& school_year);
Result<Transaction> add_transaction(DbState& state, const std::string& school_year, const std::string& kind,
                                    const std::string& category, double amount, const std::string& transaction_date,
                                    const std::string& method, const OptText& note, const OptText& receipt_number,
                                    OptReal quantity, OptReal unit_price, const std::string& account,
                                    const OptText& funded_by_category);
Result<Transaction> update_transaction(DbState& state, const std::string& id, const std::string& kind,
                                       const std::string& category, double amount, const std::string& transaction_date,
                                       const std::string& method, const OptText& note, const OptText& receipt_number,
                                       OptReal quantity, OptReal unit_price, const std::string& account,
                                       const OptText& funded_by_category);
Result<Null> delete_transaction(DbState& state, const std::string& id);

// Yearly summary and carry-over (finance_summary.cpp)
// The one query behind the yearly summary (the benchmark runs it bare as its lower bound).
extern const std::string_view kFinanceSummaryQuery;
Result<FinanceSummary> get_finance_summary(DbState& state, const std::string& school_year);
Result<double> recompute_report_a_nouveau(DbState& state, const std::string& school_year);

// Budget lines (budget_lines.cpp); the lists are written straight as the page's JSON.
Result<JsonText> list_budget_lines(DbState& state, const std::string& school_year);
Result<BudgetLine> set_budget_line(DbState& state, const std::string& school_year, const std::string& kind,
                                   const std::string& category, double planned_amount);
Result<Null> delete_budget_line(DbState& state, const std::string& id);
Result<JsonText> get_budget_summary(DbState& state, const std::string& school_year);

// Partnerships (partnerships.cpp)
Result<std::vector<Partnership>> list_partnerships(DbState& state, const std::string& school_year);
Result<Partnership> add_partnership(DbState& state, const std::string& school_year, const std::string& name,
                                    const std::string& partner_type, const OptText& intervention_domain,
                                    const OptText& realization, const OptText& comment);
Result<Partnership> update_partnership(DbState& state, const std::string& id, const std::string& name,
                                       const std::string& partner_type, const OptText& intervention_domain,
                                       const OptText& realization, const OptText& comment);
Result<Null> delete_partnership(DbState& state, const std::string& id);

}  // namespace tiram
