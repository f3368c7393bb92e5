#pragma once
// Equipment register, movements and maintenance; consumable stock items and movements.
#include <cstdint>
#include <optional>
#include <string>

#include "commands/db.hpp"
#include "lib/result.hpp"

namespace tiram {

using OptText = std::optional<std::string>;
using OptReal = std::optional<double>;
using OptInt = std::optional<std::int64_t>;

Result<Null> list_equipment(DbState& state);
Result<Null> add_equipment(DbState& state, const std::string& category, const std::string& name, std::int64_t quantity,
                           const OptText& location, const std::string& condition, const OptText& acquisition_date,
                           const std::string& acquisition_mode, const OptText& source, const OptText& notes);
Result<Null> update_equipment(DbState& state, const std::string& id, const std::string& category,
                              const std::string& name, std::int64_t quantity, const OptText& location,
                              const std::string& condition, const OptText& acquisition_date,
                              const std::string& acquisition_mode, const OptText& source,
                              const OptText& last_maintenance_date, const OptText& notes);
Result<Null> delete_equipment(DbState& state, const std::string& id);
Result<Null> list_equipment_movements(DbState& state, const std::string& equipment_id);
Result<Null> add_equipment_movement(DbState& state, const std::string& equipment_id, const std::string& movement_type,
                                    OptInt quantity, OptReal unit_price, const std::string& movement_date,
                                    const OptText& location, const OptText& details, const std::string& account,
                                    const OptText& expense_category);
Result<Null> delete_equipment_movement(DbState& state, const std::string& id);
Result<Null> list_equipment_maintenance(DbState& state, const std::string& equipment_id);
Result<Null> add_equipment_maintenance(DbState& state, const std::string& equipment_id,
                                       const std::string& maintenance_date, const std::string& description,
                                       OptReal cost, const std::string& account);
Result<Null> delete_equipment_maintenance(DbState& state, const std::string& id);
Result<Null> list_stock_items(DbState& state, const std::string& school_year);
Result<Null> add_stock_item(DbState& state, const std::string& school_year, const std::string& name,
                            const OptText& unit, double planned_consumption, double available_quantity,
                            const OptText& observations);
Result<Null> update_stock_item(DbState& state, const std::string& id, const std::string& name, const OptText& unit,
                               double planned_consumption, double available_quantity, const OptText& observations);
Result<Null> delete_stock_item(DbState& state, const std::string& id);
Result<Null> list_stock_movements(DbState& state, const std::string& stock_item_id);
Result<Null> add_stock_movement(DbState& state, const std::string& stock_item_id, const std::string& movement_type,
                                double quantity, OptReal unit_price, const std::string& movement_date,
                                const OptText& note, const std::string& account, const OptText& expense_category);
Result<Null> delete_stock_movement(DbState& state, const std::string& id);

}  // namespace tiram
