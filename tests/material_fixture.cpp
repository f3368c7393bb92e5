/*
 * Implements MaterialFixture's helpers. run and refuse send the serialized arguments through the
 * fixture's ok and err calls. The two add_ helpers fill every required field with a fixed value,
 * except the name and the quantity, and return the new id. The readers take the fixture's database
 * lock for one query each and read stored values directly. tomorrow turns local_today into the
 * next day's date text.
 */
#include "material_fixture.hpp"

#include <chrono>
#include <cstdio>

#include "commands/dates.hpp"

namespace tiram::test {

// An empty success text becomes null json, since parsing empty text would throw.
json MaterialFixture::run(const std::string& name, const json& args) {
  const std::string text = ok(name, args.dump());
  return text.empty() ? json() : json::parse(text);
}

std::string MaterialFixture::refuse(const std::string& name, const json& args) { return err(name, args.dump()); }

// The id in the answer converts to std::string on return.
std::string MaterialFixture::add_equipment(const std::string& name, std::int64_t quantity) {
  return run("add_equipment", {{"category", "Mobilier"},
                               {"name", name},
                               {"quantity", quantity},
                               {"condition", "bon"},
                               {"acquisitionMode", "achat"}})["id"];
}

std::string MaterialFixture::add_stock_item(const std::string& school_year, const std::string& name,
                                            double available) {
  // Planned consumption is always 0; only the year, the name and the available quantity vary.
  return run("add_stock_item", {{"schoolYear", school_year},
                                {"name", name},
                                {"plannedConsumption", 0},
                                {"availableQuantity", available}})["id"];
}

std::int64_t MaterialFixture::equipment_quantity(const std::string& id) {
  auto db = state_->lock();
  // value() assumes the row exists, so an unknown id ends in an exception rather than a default.
  return db::query_one_integer(*db, "SELECT quantity FROM equipment WHERE id = ?1", id).value();
}

double MaterialFixture::available_quantity(const std::string& stock_item_id) {
  auto db = state_->lock();
  return db::query_one_real(*db, "SELECT available_quantity FROM stock_items WHERE id = ?1", stock_item_id).value();
}

json MaterialFixture::expense(const std::string& id) {
  auto db = state_->lock();
  auto cursor = db->query("SELECT * FROM transactions WHERE id = ?1", id);
  // A query that fails and a row that is missing both give null; the two are not told apart.
  if (!cursor || !cursor->next().value_or(false)) return nullptr;
  const db::Row row = cursor->row();
  // An absent optional column becomes json null, and a present one becomes its value.
  const auto opt = [](auto value) { return value ? json(*value) : json(); };
  // The keys are the column names of transactions, not the argument names of the commands.
  return {{"school_year", row.text("school_year")},
          {"kind", row.text("kind")},
          {"category", row.text("category")},
          {"amount", row.real("amount")},
          {"transaction_date", row.text("transaction_date")},
          {"method", row.text("method")},
          {"note", opt(row.opt_text("note"))},
          {"receipt_number", opt(row.opt_text("receipt_number"))},
          {"quantity", opt(row.opt_real("quantity"))},
          {"unit_price", opt(row.opt_real("unit_price"))},
          {"account", row.text("account")},
          {"funded_by_category", opt(row.opt_text("funded_by_category"))}};
}

// A table name cannot be a bound parameter, hence the concatenation.
std::int64_t MaterialFixture::count(const std::string& table) {
  auto db = state_->lock();
  // The table names come from the tests themselves.
  return db::query_one_integer(*db, "SELECT COUNT(*) FROM " + table).value();
}

void MaterialFixture::exec(const std::string& sql) {
  auto db = state_->lock();
  ASSERT_TRUE(db->exec(sql).has_value()) << sql;
}

std::string tomorrow() {
  // Adding a day to sys_days crosses the ends of months and years, so the last day of a year gives
  // the first day of the next.
  const auto day = std::chrono::year_month_day(std::chrono::sys_days(local_today()) + std::chrono::days(1));
  char text[16];
  // Zero padding keeps the text in the YYYY-MM-DD form for one-digit months and days.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace tiram::test
