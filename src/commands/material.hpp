/*
 * Declares the commands of the equipment register and the consumable stock, each taking the shared
 * DbState and returning a Result. There is one group for each record type: list, add, and for
 * items also update, plus delete by id. Movements and maintenance are listed and added under their
 * parent's id, and stock items are listed under a school year. refresh_last_maintenance_date is
 * the only declaration that takes an open db::Connection instead of the DbState, so it can run
 * inside work that already holds the connection.
 */
#pragma once
// Equipment register, movements and maintenance; consumable stock items and movements.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "commands/material_records.hpp"
#include "lib/result.hpp"

namespace tiram {

// Equipment register (equipment.cpp).
Result<JsonText> list_equipment(DbState& state);
// No id is passed in; the returned Equipment carries the id the add gives it. The condition
// argument corresponds to the record's state field.
Result<Equipment> add_equipment(DbState& state, const std::string& category, const std::string& name,
                                std::int64_t quantity, const OptText& location, const std::string& condition,
                                const OptText& acquisition_date, const std::string& acquisition_mode,
                                const OptText& source, const OptText& notes);
// Unlike the add, this one also takes last_maintenance_date, so a caller can set that date
// directly as well as through refresh_last_maintenance_date.
Result<Equipment> update_equipment(DbState& state, const std::string& id, const std::string& category,
                                   const std::string& name, std::int64_t quantity, const OptText& location,
                                   const std::string& condition, const OptText& acquisition_date,
                                   const std::string& acquisition_mode, const OptText& source,
                                   const OptText& last_maintenance_date, const OptText& notes);
// Deleting takes only the id; the caller learns nothing about the removed row.
Result<Null> delete_equipment(DbState& state, const std::string& id);

// Entries, exits and reassignments (equipment_movements.cpp).
Result<std::vector<EquipmentMovement>> list_equipment_movements(DbState& state, const std::string& equipment_id);
// The quantity is optional, matching a movement row whose quantity column may be NULL. The unit
// price is optional too. The account and the optional expense category have the types that
// LinkedExpense::account and expense_post's choice take.
Result<EquipmentMovement> add_equipment_movement(DbState& state, const std::string& equipment_id,
                                                 const std::string& movement_type, OptInt quantity,
                                                 OptReal unit_price, const std::string& movement_date,
                                                 const OptText& location, const OptText& details,
                                                 const std::string& account, const OptText& expense_category);
Result<Null> delete_equipment_movement(DbState& state, const std::string& id);

// Maintenance history (equipment_maintenance.cpp).
Result<std::vector<EquipmentMaintenance>> list_equipment_maintenance(DbState& state,
                                                                     const std::string& equipment_id);
// The cost is optional, so an operation may be recorded with no price at all. The account is
// always required, even when no cost is given.
Result<EquipmentMaintenance> add_equipment_maintenance(DbState& state, const std::string& equipment_id,
                                                       const std::string& maintenance_date,
                                                       const std::string& description, OptReal cost,
                                                       const std::string& account);
Result<Null> delete_equipment_maintenance(DbState& state, const std::string& id);
// Sets the item's last maintenance date to its newest maintenance date, or NULL when it has
// none. For a caller that already holds the lock.
Result<Null> refresh_last_maintenance_date(db::Connection& c, const std::string& equipment_id);

// Consumable stock items (stock_items.cpp).
Result<JsonText> list_stock_items(DbState& state, const std::string& school_year);
// The school year is fixed at creation: update_stock_item has no school-year parameter, so a call
// cannot move an item to another year.
Result<StockItem> add_stock_item(DbState& state, const std::string& school_year, const std::string& name,
                                 const OptText& unit, double planned_consumption, double available_quantity,
                                 const OptText& observations);
// Consumption and available quantity are plain doubles here, not optionals, so both must always be
// supplied.
Result<StockItem> update_stock_item(DbState& state, const std::string& id, const std::string& name,
                                    const OptText& unit, double planned_consumption, double available_quantity,
                                    const OptText& observations);
Result<Null> delete_stock_item(DbState& state, const std::string& id);

// Purchases, consumption and adjustments (stock_movements.cpp).
Result<std::vector<StockMovement>> list_stock_movements(DbState& state, const std::string& stock_item_id);
// The quantity is a fractional double, unlike the whole-number optional used for equipment
// movements.
Result<StockMovement> add_stock_movement(DbState& state, const std::string& stock_item_id,
                                         const std::string& movement_type, double quantity, OptReal unit_price,
                                         const std::string& movement_date, const OptText& note,
                                         const std::string& account, const OptText& expense_category);
Result<Null> delete_stock_movement(DbState& state, const std::string& id);

}  // namespace tiram
