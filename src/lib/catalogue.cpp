// The 55 commands of the page: name, body, and the keys of the body's arguments in order.
#include <unordered_map>

#include "commands/files.hpp"
#include "commands/finance.hpp"
#include "commands/material.hpp"
#include "commands/store.hpp"
#include "lib/command_table.hpp"

namespace tiram {
namespace {

using table::command;
using table::Entry;

// Built once on first call as a function-local static and never changed afterwards; by_name keeps
// pointers into it, which stay valid because the vector is never resized.
const std::vector<Entry>& entries() {
  // Each entry binds a function by address to its command name and the payload keys of its
  // arguments, listed in parameter order after the AppHandle and DbState arguments. For example,
  // set_enrolled_students_count takes (state, school_year, count) and lists "schoolYear" then
  // "count"; get_settings takes only the state and lists no keys.
  static const std::vector<Entry> all = {
      // Data store, settings and backups
      command<&get_settings>("get_settings"),
      command<&set_establishment_name>("set_establishment_name", "name"),
      command<&set_ia_label>("set_ia_label", "name"),
      command<&set_ief_label>("set_ief_label", "name"),
      command<&set_excel_password>("set_excel_password", "password"),
      command<&set_current_school_year>("set_current_school_year", "year"),
      command<&list_school_years>("list_school_years"),
      command<&get_year_parameters>("get_year_parameters", "schoolYear"),
      command<&set_enrolled_students_count>("set_enrolled_students_count", "schoolYear", "count"),
      command<&backup_database>("backup_database", "path"),
      command<&restore_database>("restore_database", "backupPath"),
      command<&list_auto_backups>("list_auto_backups"),
      command<&restore_auto_backup>("restore_auto_backup", "fileName"),
      command<&reset_all_data>("reset_all_data"),
      command<&seed_demo_data>("seed_demo_data", "schoolYear"),
      // Finance, budget and partnerships
      command<&list_rubriques>("list_rubriques"),
      command<&add_custom_rubrique>("add_custom_rubrique", "title"),
      command<&list_finance_categories>("list_finance_categories", "kind"),
      command<&add_finance_category>("add_finance_category", "kind", "label", "rubrique"),
      command<&delete_finance_category>("delete_finance_category", "id"),
      command<&list_transactions>("list_transactions", "schoolYear"),
      command<&add_transaction>("add_transaction", "schoolYear", "kind", "category", "amount", "transactionDate",
                                "method", "note", "receiptNumber", "quantity", "unitPrice", "account",
                                "fundedByCategory"),
      command<&update_transaction>("update_transaction", "id", "kind", "category", "amount", "transactionDate",
                                   "method", "note", "receiptNumber", "quantity", "unitPrice", "account",
                                   "fundedByCategory"),
      command<&delete_transaction>("delete_transaction", "id"),
      command<&get_finance_summary>("get_finance_summary", "schoolYear"),
      command<&list_budget_lines>("list_budget_lines", "schoolYear"),
      command<&set_budget_line>("set_budget_line", "schoolYear", "kind", "category", "plannedAmount"),
      command<&delete_budget_line>("delete_budget_line", "id"),
      command<&get_budget_summary>("get_budget_summary", "schoolYear"),
      command<&recompute_report_a_nouveau>("recompute_report_a_nouveau", "schoolYear"),
      command<&list_partnerships>("list_partnerships", "schoolYear"),
      command<&add_partnership>("add_partnership", "schoolYear", "name", "partnerType", "interventionDomain",
                                "realization", "comment"),
      command<&update_partnership>("update_partnership", "id", "name", "partnerType", "interventionDomain",
                                   "realization", "comment"),
      command<&delete_partnership>("delete_partnership", "id"),
      // Equipment and stock
      command<&list_equipment>("list_equipment"),
      command<&add_equipment>("add_equipment", "category", "name", "quantity", "location", "condition",
                              "acquisitionDate", "acquisitionMode", "source", "notes"),
      command<&update_equipment>("update_equipment", "id", "category", "name", "quantity", "location", "condition",
                                 "acquisitionDate", "acquisitionMode", "source", "lastMaintenanceDate", "notes"),
      command<&delete_equipment>("delete_equipment", "id"),
      command<&list_equipment_movements>("list_equipment_movements", "equipmentId"),
      command<&add_equipment_movement>("add_equipment_movement", "equipmentId", "movementType", "quantity",
                                       "unitPrice", "movementDate", "location", "details", "account",
                                       "expenseCategory"),
      command<&delete_equipment_movement>("delete_equipment_movement", "id"),
      command<&list_equipment_maintenance>("list_equipment_maintenance", "equipmentId"),
      command<&add_equipment_maintenance>("add_equipment_maintenance", "equipmentId", "maintenanceDate",
                                          "description", "cost", "account"),
      command<&delete_equipment_maintenance>("delete_equipment_maintenance", "id"),
      command<&list_stock_items>("list_stock_items", "schoolYear"),
      command<&add_stock_item>("add_stock_item", "schoolYear", "name", "unit", "plannedConsumption",
                               "availableQuantity", "observations"),
      command<&update_stock_item>("update_stock_item", "id", "name", "unit", "plannedConsumption",
                                  "availableQuantity", "observations"),
      command<&delete_stock_item>("delete_stock_item", "id"),
      command<&list_stock_movements>("list_stock_movements", "stockItemId"),
      command<&add_stock_movement>("add_stock_movement", "stockItemId", "movementType", "quantity", "unitPrice",
                                   "movementDate", "note", "account", "expenseCategory"),
      command<&delete_stock_movement>("delete_stock_movement", "id"),
      // Reports, exports and imports: files
      command<&export_text_file>("export_text_file", "path", "content"),
      command<&export_binary_file>("export_binary_file", "path", "contentBase64"),
      command<&read_text_file>("read_text_file", "path"),
      command<&read_binary_file>("read_binary_file", "path"),
  };
  return all;
}

// An index from name to entry, built from entries() on first use; its string_view keys view the
// entries' own names. If a name appeared twice, emplace would keep the first entry.
const std::unordered_map<std::string_view, const Entry*>& by_name() {
  static const auto index = [] {
    std::unordered_map<std::string_view, const Entry*> map;
    // Pointers to elements of the static vector, so they live as long as it does.
    for (const auto& e : entries()) map.emplace(e.info.name, &e);
    return map;
  }();
  return index;
}

}  // namespace

// The text for an unknown name, e.g. "Command foo not found".
std::string not_found_text(std::string_view name) { return "Command " + std::string(name) + " not found"; }

// Returns nothing for an unknown name, leaving that answer to the caller; a known command always
// yields an Answer, from its body or from a caught exception.
std::optional<Answer> dispatch_command(CommandContext& context, std::string_view name, const Payload& payload) {
  const auto& index = by_name();
  const auto it = index.find(name);
  if (it == index.end()) return std::nullopt;
  // Nothing thrown by a body may escape into the web view or the thread: answer it as text.
  try {
    // The entry passes itself to its own invoke, along with the context and the payload.
    return it->second->invoke(*it->second, context, payload);
  } catch (const std::exception& e) {
    // A standard exception's text goes after the French "internal error" prefix; any other thrown
    // value gets one fixed text.
    return table::error_answer(std::string("Erreur interne : ") + e.what());
  } catch (...) {
    return table::error_answer("Erreur interne inattendue.");
  }
}

// A copy of each entry's info, in table order.
std::vector<CommandInfo> command_catalogue() {
  std::vector<CommandInfo> out;
  for (const auto& e : entries()) out.push_back(e.info);
  return out;
}

}  // namespace tiram
