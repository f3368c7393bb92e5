/*
 * Turns database rows into the five register and stock records, and writes those records as JSON
 * objects. Each from_row reads columns by name, so the column order of a SELECT * does not matter.
 * Columns read with the opt_ accessors may be NULL and become empty optionals. Each write_json
 * emits keys spelled exactly like those column names, in the struct's field order, between one
 * begin_object and end_object pair.
 */
#include "commands/material_records.hpp"

namespace tiram {

// Every column that the record uses must exist in the row. The state column is read into the state
// field; it is not renamed.
Equipment Equipment::from_row(const db::Row& row) {
  return Equipment{.id = row.text("id"),
                   .category = row.text("category"),
                   .name = row.text("name"),
                   .quantity = row.integer("quantity"),
                   .location = row.opt_text("location"),
                   .state = row.text("state"),
                   .acquisition_date = row.opt_text("acquisition_date"),
                   .last_maintenance_date = row.opt_text("last_maintenance_date"),
                   .notes = row.opt_text("notes"),
                   .acquisition_mode = row.text("acquisition_mode"),
                   .source = row.opt_text("source")};
}

// Quantity, unit price and transaction_id are nullable. An empty transaction_id means no expense
// is tied to the movement.
EquipmentMovement EquipmentMovement::from_row(const db::Row& row) {
  return EquipmentMovement{.id = row.text("id"),
                           .equipment_id = row.text("equipment_id"),
                           .movement_type = row.text("movement_type"),
                           .quantity = row.opt_integer("quantity"),
                           .unit_price = row.opt_real("unit_price"),
                           .movement_date = row.text("movement_date"),
                           .location = row.opt_text("location"),
                           .details = row.opt_text("details"),
                           .transaction_id = row.opt_text("transaction_id")};
}

// The description and date are required text, while the cost and the tied expense id may both be
// absent.
EquipmentMaintenance EquipmentMaintenance::from_row(const db::Row& row) {
  return EquipmentMaintenance{.id = row.text("id"),
                              .equipment_id = row.text("equipment_id"),
                              .maintenance_date = row.text("maintenance_date"),
                              .description = row.text("description"),
                              .cost = row.opt_real("cost"),
                              .transaction_id = row.opt_text("transaction_id")};
}

// Both quantities are read as REAL and are never NULL. The unit and the observations are the only
// optional columns.
StockItem StockItem::from_row(const db::Row& row) {
  return StockItem{.id = row.text("id"),
                   .school_year = row.text("school_year"),
                   .name = row.text("name"),
                   .unit = row.opt_text("unit"),
                   .planned_consumption = row.real("planned_consumption"),
                   .available_quantity = row.real("available_quantity"),
                   .observations = row.opt_text("observations")};
}

// Unlike EquipmentMovement, the quantity here is a required real, read with row.real rather than
// opt_integer.
StockMovement StockMovement::from_row(const db::Row& row) {
  return StockMovement{.id = row.text("id"),
                       .stock_item_id = row.text("stock_item_id"),
                       .movement_type = row.text("movement_type"),
                       .quantity = row.real("quantity"),
                       .unit_price = row.opt_real("unit_price"),
                       .movement_date = row.text("movement_date"),
                       .note = row.opt_text("note"),
                       .transaction_id = row.opt_text("transaction_id")};
}

// Keys follow the struct order, so last_maintenance_date comes before notes, and acquisition_mode
// and source come last. An object written this way lists its keys in the order the fields are
// declared.
void write_json(JsonWriter& w, const Equipment& r) {
  w.begin_object();
  w.field("id", r.id);
  w.field("category", r.category);
  w.field("name", r.name);
  // This goes through the integer overload of field, so the quantity is written as a whole number.
  w.field("quantity", r.quantity);
  w.field("location", r.location);
  w.field("state", r.state);
  w.field("acquisition_date", r.acquisition_date);
  w.field("last_maintenance_date", r.last_maintenance_date);
  w.field("notes", r.notes);
  w.field("acquisition_mode", r.acquisition_mode);
  w.field("source", r.source);
  w.end_object();
}

// Optional members go to the optional overloads of field, so the way an absent value appears is up
// to JsonWriter.
void write_json(JsonWriter& w, const EquipmentMovement& r) {
  w.begin_object();
  w.field("id", r.id);
  w.field("equipment_id", r.equipment_id);
  w.field("movement_type", r.movement_type);
  w.field("quantity", r.quantity);
  w.field("unit_price", r.unit_price);
  w.field("movement_date", r.movement_date);
  w.field("location", r.location);
  w.field("details", r.details);
  w.field("transaction_id", r.transaction_id);
  w.end_object();
}

// The transaction_id goes out too, so the page can tell which maintenance operations have an
// expense tied to them.
void write_json(JsonWriter& w, const EquipmentMaintenance& r) {
  w.begin_object();
  w.field("id", r.id);
  w.field("equipment_id", r.equipment_id);
  w.field("maintenance_date", r.maintenance_date);
  w.field("description", r.description);
  w.field("cost", r.cost);
  w.field("transaction_id", r.transaction_id);
  w.end_object();
}

// The school_year is written even though list_stock_items already takes one, so each object can be
// read on its own.
void write_json(JsonWriter& w, const StockItem& r) {
  w.begin_object();
  w.field("id", r.id);
  w.field("school_year", r.school_year);
  w.field("name", r.name);
  w.field("unit", r.unit);
  w.field("planned_consumption", r.planned_consumption);
  w.field("available_quantity", r.available_quantity);
  w.field("observations", r.observations);
  w.end_object();
}

// Every begin_object is paired with an end_object; leaving one out would leave the writer inside
// an object for whatever is written next.
void write_json(JsonWriter& w, const StockMovement& r) {
  w.begin_object();
  w.field("id", r.id);
  w.field("stock_item_id", r.stock_item_id);
  w.field("movement_type", r.movement_type);
  w.field("quantity", r.quantity);
  w.field("unit_price", r.unit_price);
  w.field("movement_date", r.movement_date);
  w.field("note", r.note);
  w.field("transaction_id", r.transaction_id);
  w.end_object();
}

}  // namespace tiram
