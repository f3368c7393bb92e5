/*
 * Declares the five record types together with the aliases they use for a text, real or whole
 * value that may be NULL. Each type is a plain aggregate: its from_row builds it from one row, and
 * the write_json overload for it serialises it. A field typed OptText, OptReal or OptInt stands
 * for a nullable column.
 */
#pragma once
// The records of the equipment register and the consumable stock, as the page receives
// them: snake_case fields in a fixed order, read from their rows by column name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/db.hpp"
#include "lib/json_writer.hpp"
#include "lib/result.hpp"

namespace tiram {

using OptText = std::optional<std::string>;
using OptReal = std::optional<double>;
using OptInt = std::optional<std::int64_t>;

// One register entry. Its quantity is a whole count that defaults to 0, and its state field holds
// the condition.
struct Equipment {
  std::string id;
  std::string category;
  std::string name;
  std::int64_t quantity = 0;
  OptText location;
  std::string state;
  OptText acquisition_date;
  OptText last_maintenance_date;
  OptText notes;
  std::string acquisition_mode;
  OptText source;

  static Equipment from_row(const db::Row& row);
};

// Its transaction_id links the movement to an expense row, when there is one.
struct EquipmentMovement {
  std::string id;
  std::string equipment_id;
  std::string movement_type;
  OptInt quantity;
  OptReal unit_price;
  std::string movement_date;
  OptText location;
  OptText details;
  OptText transaction_id;

  static EquipmentMovement from_row(const db::Row& row);
};

// Nullable cost and transaction_id allow a maintenance operation that has no expense tied to it.
struct EquipmentMaintenance {
  std::string id;
  std::string equipment_id;
  std::string maintenance_date;
  std::string description;
  OptReal cost;
  OptText transaction_id;

  static EquipmentMaintenance from_row(const db::Row& row);
};

// Both quantities are doubles defaulting to 0, so fractional amounts of stock can be held.
struct StockItem {
  std::string id;
  std::string school_year;
  std::string name;
  OptText unit;
  double planned_consumption = 0;
  double available_quantity = 0;
  OptText observations;

  static StockItem from_row(const db::Row& row);
};

// The quantity is a required double that defaults to 0, and the transaction_id is optional.
struct StockMovement {
  std::string id;
  std::string stock_item_id;
  std::string movement_type;
  double quantity = 0;
  OptReal unit_price;
  std::string movement_date;
  OptText note;
  OptText transaction_id;

  static StockMovement from_row(const db::Row& row);
};

// There is one overload per record; a call picks the right one from the static type of r.
void write_json(JsonWriter& w, const Equipment& r);
void write_json(JsonWriter& w, const EquipmentMovement& r);
void write_json(JsonWriter& w, const EquipmentMaintenance& r);
void write_json(JsonWriter& w, const StockItem& r);
void write_json(JsonWriter& w, const StockMovement& r);

}  // namespace tiram
