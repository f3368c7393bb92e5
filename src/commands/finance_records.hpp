#pragma once
// The records of the finance, budget and partnership commands, as the page receives them:
// snake_case fields in this order, an absent optional value written as null.
#include <optional>
#include <string>
#include <string_view>

#include "commands/db.hpp"
#include "lib/json_writer.hpp"

namespace tiram {

// The planned income line that carries the balance of the earlier years into a year's budget.
inline constexpr std::string_view kCarryOverCategory = "Report de l'année précédente";

struct FinanceCategory {
  std::string id;
  std::string kind;
  std::string label;
  std::optional<std::string> rubrique;
};

struct Rubrique {
  std::string code;
  std::string title;
};

struct Transaction {
  std::string id;
  std::string school_year;
  std::string kind;
  std::string category;
  double amount = 0;
  std::string transaction_date;
  std::string method;
  std::optional<std::string> note;
  std::optional<std::string> receipt_number;
  std::optional<double> quantity;
  std::optional<double> unit_price;
  std::string account;
  std::optional<std::string> funded_by_category;
};

struct FinanceSummary {
  double total_recettes = 0;
  double total_depenses = 0;
  double solde = 0;
  double solde_caisse = 0;
  double solde_banque = 0;
};

struct BudgetLine {
  std::string id;
  std::string school_year;
  std::string kind;
  std::string category;
  double planned_amount = 0;
};

struct BudgetSummaryRow {
  std::string kind;
  std::string category;
  double planned_amount = 0;
  double actual_amount = 0;
};

struct Partnership {
  std::string id;
  std::string school_year;
  std::string name;
  std::string partner_type;
  std::optional<std::string> intervention_domain;
  std::optional<std::string> realization;
  std::optional<std::string> comment;
};

// From a row of the record's table (or query), by column name.
FinanceCategory finance_category_from(const db::Row& row);
Transaction transaction_from(const db::Row& row);
BudgetLine budget_line_from(const db::Row& row);
BudgetSummaryRow budget_summary_row_from(const db::Row& row);
Partnership partnership_from(const db::Row& row);

void write_json(JsonWriter& w, const FinanceCategory& value);
void write_json(JsonWriter& w, const Rubrique& value);
void write_json(JsonWriter& w, const Transaction& value);
void write_json(JsonWriter& w, const FinanceSummary& value);
void write_json(JsonWriter& w, const BudgetLine& value);
void write_json(JsonWriter& w, const BudgetSummaryRow& value);
void write_json(JsonWriter& w, const Partnership& value);

}  // namespace tiram
