#pragma once
// Equipment and stock commands through the real dispatcher, with direct looks into the
// operations table for the expenses that they write.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "support.hpp"

namespace tiram::test {

using nlohmann::json;

class MaterialFixture : public CoreFixture {
 protected:
  // The value of a successful call, parsed.
  json run(const std::string& name, const json& args = json::object());
  // The error text of a refused call.
  std::string refuse(const std::string& name, const json& args);

  std::string add_equipment(const std::string& name, std::int64_t quantity);
  std::string add_stock_item(const std::string& school_year, const std::string& name, double available);
  std::int64_t equipment_quantity(const std::string& id);
  double available_quantity(const std::string& stock_item_id);

  // The expense row with this id as a JSON object of its columns, or null when it is gone.
  json expense(const std::string& id);
  std::int64_t count(const std::string& table);
  void exec(const std::string& sql);
};

// A date in the future whatever the day the tests run.
std::string tomorrow();

}  // namespace tiram::test
