#pragma once
// The thirteen tables, the default finance categories and the built-in rubriques.
#include <array>
#include <string_view>

#include "commands/db.hpp"

namespace tiram {

struct OfficialRubrique {
  std::string_view code;
  std::string_view title;
  std::initializer_list<std::string_view> labels;  // default expense categories, in seed order
};

extern const std::array<std::string_view, 7> OFFICIAL_INCOME_SOURCES;
extern const std::array<OfficialRubrique, 9> OFFICIAL_RUBRIQUES;

// The schema script: every table and index created when absent.
extern const std::string_view kSchemaScript;

// Inserts the 55 default categories; stops at the first failure.
Result<Null> seed_default_categories(db::Connection& connection);

}  // namespace tiram
