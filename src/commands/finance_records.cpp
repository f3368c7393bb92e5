/*
 * Builds each finance, budget and partnership record from a database row by column name, and
 * writes each record out as a JSON object for the page. The row readers fill the structs by
 * position, so the order of their reads must follow the member order in finance_records.hpp. The
 * writers emit the fields in that same order and hand optional members to JsonWriter as they are.
 */
#include "commands/finance_records.hpp"

namespace tiram {

// rubrique is read with opt_text because a category may have none; the four values land in id,
// kind, label and rubrique by position.
FinanceCategory finance_category_from(const db::Row& row) {
  return {row.text("id"), row.text("kind"), row.text("label"), row.opt_text("rubrique")};
}

// Brace initialisation is positional: reordering these reads or the Transaction members would
// silently swap fields of the same type, such as kind and category.
Transaction transaction_from(const db::Row& row) {
  return {row.text("id"),
          row.text("school_year"),
          row.text("kind"),
          row.text("category"),
          row.real("amount"),
          row.text("transaction_date"),
          row.text("method"),
          row.opt_text("note"),
          row.opt_text("receipt_number"),
          row.opt_real("quantity"),
          row.opt_real("unit_price"),
          row.text("account"),
          row.opt_text("funded_by_category")};
}

BudgetLine budget_line_from(const db::Row& row) {
  return {row.text("id"), row.text("school_year"), row.text("kind"), row.text("category"), row.real("planned_amount")};
}

// actual_amount is not a column of budget_lines, so this reader needs a query that returns a
// column of that name.
BudgetSummaryRow budget_summary_row_from(const db::Row& row) {
  return {row.text("kind"), row.text("category"), row.real("planned_amount"), row.real("actual_amount")};
}

Partnership partnership_from(const db::Row& row) {
  return {row.text("id"),
          row.text("school_year"),
          row.text("name"),
          row.text("partner_type"),
          row.opt_text("intervention_domain"),
          row.opt_text("realization"),
          row.opt_text("comment")};
}

// Each writer opens an object, emits every member under its own name in declaration order, and
// closes it; the field overload picked by the member's type decides how an optional is written.
void write_json(JsonWriter& w, const FinanceCategory& value) {
  w.begin_object();
  w.field("id", value.id);
  w.field("kind", value.kind);
  w.field("label", value.label);
  w.field("rubrique", value.rubrique);
  w.end_object();
}

void write_json(JsonWriter& w, const Rubrique& value) {
  w.begin_object();
  w.field("code", value.code);
  w.field("title", value.title);
  w.end_object();
}

void write_json(JsonWriter& w, const Transaction& value) {
  w.begin_object();
  w.field("id", value.id);
  w.field("school_year", value.school_year);
  w.field("kind", value.kind);
  w.field("category", value.category);
  w.field("amount", value.amount);
  w.field("transaction_date", value.transaction_date);
  w.field("method", value.method);
  w.field("note", value.note);
  w.field("receipt_number", value.receipt_number);
  w.field("quantity", value.quantity);
  w.field("unit_price", value.unit_price);
  w.field("account", value.account);
  w.field("funded_by_category", value.funded_by_category);
  w.end_object();
}

// FinanceSummary has no id: it is computed per year, and all five figures are written, zero
// balances included.
void write_json(JsonWriter& w, const FinanceSummary& value) {
  w.begin_object();
  w.field("total_recettes", value.total_recettes);
  w.field("total_depenses", value.total_depenses);
  w.field("solde", value.solde);
  w.field("solde_caisse", value.solde_caisse);
  w.field("solde_banque", value.solde_banque);
  w.end_object();
}

void write_json(JsonWriter& w, const BudgetLine& value) {
  w.begin_object();
  w.field("id", value.id);
  w.field("school_year", value.school_year);
  w.field("kind", value.kind);
  w.field("category", value.category);
  w.field("planned_amount", value.planned_amount);
  w.end_object();
}

void write_json(JsonWriter& w, const BudgetSummaryRow& value) {
  w.begin_object();
  w.field("kind", value.kind);
  w.field("category", value.category);
  w.field("planned_amount", value.planned_amount);
  w.field("actual_amount", value.actual_amount);
  w.end_object();
}

void write_json(JsonWriter& w, const Partnership& value) {
  w.begin_object();
  w.field("id", value.id);
  w.field("school_year", value.school_year);
  w.field("name", value.name);
  w.field("partner_type", value.partner_type);
  w.field("intervention_domain", value.intervention_domain);
  w.field("realization", value.realization);
  w.field("comment", value.comment);
  w.end_object();
}

}  // namespace tiram
