/*
 * Every equipment, movement, maintenance and stock command defined here answers with the
 * not-available failure, which carries its own name in brackets. All parameters are unnamed and
 * never read, and DbState is never locked. No call reads or writes the database, and none can
 * succeed.
 */
#include "commands/material.hpp"

#include "commands/not_available.hpp"

namespace tiram {

Result<Null> list_equipment(DbState&) { return not_available("list_equipment"); }
// The name, quantity, location and the other eight arguments are all dropped; no row is inserted.
Result<Null> add_equipment(DbState&, const std::string&, const std::string&, std::int64_t, const OptText&, const std::string&, const OptText&, const std::string&, const OptText&, const OptText&) { return not_available("add_equipment"); }
Result<Null> update_equipment(DbState&, const std::string&, const std::string&, const std::string&, std::int64_t, const OptText&, const std::string&, const OptText&, const std::string&, const OptText&, const OptText&, const OptText&) { return not_available("update_equipment"); }
Result<Null> delete_equipment(DbState&, const std::string&) { return not_available("delete_equipment"); }
Result<Null> list_equipment_movements(DbState&, const std::string&) { return not_available("list_equipment_movements"); }
// A priced entry gets no expense row here, because the price, account and expense category are
// never read.
Result<Null> add_equipment_movement(DbState&, const std::string&, const std::string&, OptInt, OptReal, const std::string&, const OptText&, const OptText&, const std::string&, const OptText&) { return not_available("add_equipment_movement"); }
Result<Null> delete_equipment_movement(DbState&, const std::string&) { return not_available("delete_equipment_movement"); }
Result<Null> list_equipment_maintenance(DbState&, const std::string&) { return not_available("list_equipment_maintenance"); }
// The cost is ignored, so no maintenance row and no expense are written.
Result<Null> add_equipment_maintenance(DbState&, const std::string&, const std::string&, const std::string&, OptReal, const std::string&) { return not_available("add_equipment_maintenance"); }
Result<Null> delete_equipment_maintenance(DbState&, const std::string&) { return not_available("delete_equipment_maintenance"); }
Result<Null> list_stock_items(DbState&, const std::string&) { return not_available("list_stock_items"); }
// Quantities passed as doubles are not range-checked here; the call fails before any check could
// run.
Result<Null> add_stock_item(DbState&, const std::string&, const std::string&, const OptText&, double, double, const OptText&) { return not_available("add_stock_item"); }
Result<Null> update_stock_item(DbState&, const std::string&, const std::string&, const OptText&, double, double, const OptText&) { return not_available("update_stock_item"); }
Result<Null> delete_stock_item(DbState&, const std::string&) { return not_available("delete_stock_item"); }
Result<Null> list_stock_movements(DbState&, const std::string&) { return not_available("list_stock_movements"); }
// The quantity, price and post choice go unread, and the stock level is left untouched.
Result<Null> add_stock_movement(DbState&, const std::string&, const std::string&, double, OptReal, const std::string&, const OptText&, const std::string&, const OptText&) { return not_available("add_stock_movement"); }
// Deleting fails like every other stub, even for an id that exists.
Result<Null> delete_stock_movement(DbState&, const std::string&) { return not_available("delete_stock_movement"); }

}  // namespace tiram
